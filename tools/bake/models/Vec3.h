#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::models {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEGREE = PI / 180;

// A point, a direction or a colour. On an airframe x runs toward the right wing tip ("w" in model files),
// y toward the tail and z toward the fin ("u"). On a picture x runs right, y down and z toward the viewer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
};

inline float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float length(Vec3 v) {
    return std::sqrt(dot(v, v));
}

inline Vec3 unit(Vec3 v) {
    return v * (1 / std::max(length(v), 1e-12F));
}

inline Vec3 mix(Vec3 from, Vec3 to, float share) {
    return from + (to - from) * share;
}

// 0 at `from`, 1 at `to`, easing between them.
inline float smoothStep(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.F, 1.F);
    return t * t * (3 - 2 * t);
}

// Three axes at right angles: the way something looks at a model.
struct Axes {
    Vec3 right;
    Vec3 down;
    Vec3 toward;

    static Axes lookingFrom(Vec3 direction) {
        const Vec3 toward = unit(direction);
        const Vec3 right = unit(cross(std::abs(toward.y) < 0.99F ? Vec3{0, 1, 0} : Vec3{0, 0, 1}, toward));
        return {right, cross(toward, right), toward};
    }

    Vec3 see(Vec3 v) const { return {dot(v, right), dot(v, down), dot(v, toward)}; }
    Vec3 unsee(Vec3 v) const { return right * v.x + down * v.y + toward * v.z; }
};

} // namespace bake::models
