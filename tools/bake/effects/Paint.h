#pragma once

#include "bake/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

// Effects are shaders: functions from a point, in logical pixels with y down, to a colour.
namespace bake::effects {

inline constexpr float PI = std::numbers::pi_v<float>;

struct Vec {
    float x = 0;
    float y = 0;

    Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    Vec operator*(float factor) const { return {x * factor, y * factor}; }
    float dot(Vec other) const { return x * other.x + y * other.y; }
    float length() const { return std::sqrt(dot(*this)); }
};

// The unit vector of an angle as the game measures it: 0 is up, clockwise is positive.
inline Vec heading(float angle) {
    return {std::sin(angle), -std::cos(angle)};
}

inline float saturate(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

// How far `value` has come from `from` to `to`, 0 to 1; `from` may be the larger.
inline float ramp(float from, float to, float value) {
    return saturate((value - from) / (to - from));
}

inline float smoothRamp(float from, float to, float value) {
    const float t = ramp(from, to, value);
    return t * t * (3 - 2 * t);
}

inline float easeOut(float t, float power) {
    return 1 - std::pow(1 - saturate(t), power);
}

// 1 at 0, and about a third at `width` to either side.
inline float bell(float value, float width) {
    return std::exp(-value * value / (width * width));
}

// The coverage of a point at a signed distance from a shape's edge (negative inside).
inline float inside(float distance) {
    return saturate(0.5F - distance * SCALE * 1.5F);
}

// A line with round ends, whose radius changes evenly along it.
struct Stroke {
    Vec from;
    Vec to;
    float fromRadius = 0;
    float toRadius = 0;

    float distance(Vec point) const;
};

using Strokes = std::vector<Stroke>;

constexpr Rgba rgb(std::uint32_t hex) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

inline constexpr Rgba WHITE = rgb(0xFFFFFF);

inline Rgba operator*(const Rgba& colour, float opacity) {
    return {colour.r * opacity, colour.g * opacity, colour.b * opacity, colour.a * opacity};
}

inline Rgba operator+(const Rgba& one, const Rgba& other) {
    return {one.r + other.r, one.g + other.g, one.b + other.b, one.a + other.a};
}

inline Rgba mix(const Rgba& from, const Rgba& to, float t) {
    return from * (1 - t) + to * t;
}

inline Rgba over(const Rgba& top, const Rgba& bottom) {
    return top + bottom * (1 - top.a);
}

// The one palette of everything that burns: soot at 0, embers at 0.3, orange at 0.55, white heat at 1.
Rgba fire(float heat);

using Shader = std::function<Rgba(Vec)>;

struct Effect {
    const char* name = "";
    std::vector<std::string> folders;
    Vec size;
    Vec origin = size * 0.5F; // where in the picture the shader's (0, 0) lies
    int frames = 1;
};

// `shaderAt` is given each frame's phase: 0 for the first frame, and 1 for the one after the last.
TextureSource animation(const Effect& effect, const std::function<Shader(float phase)>& shaderAt);
TextureSource still(const Effect& effect, Shader shader);

} // namespace bake::effects
