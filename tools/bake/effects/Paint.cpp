/*
 * Turns shaders into pictures and supplies the stroke and fire colours they are built from.
 * Animation wraps paint() in a callback that builds one shader for each frame, and still() is an
 * animation that ignores the phase.
 */
#include "bake/effects/Paint.h"

#include <array>

namespace bake::effects {
namespace {

struct FireStop {
    float heat;
    Rgba colour;
};

// Must stay sorted by heat, because fire() searches it by halves.
constexpr std::array<FireStop, 9> FIRE = {{
    {0.00F, rgb(0x24222B)},
    {0.14F, rgb(0x4A3A40)},
    {0.27F, rgb(0x8E2418)},
    {0.38F, rgb(0xE23A10)},
    {0.52F, rgb(0xFF7E14)},
    {0.66F, rgb(0xFFBA28)},
    {0.80F, rgb(0xFFE866)},
    {0.92F, rgb(0xFFFAC8)},
    {1.00F, WHITE},
}};

// Within a pixel; a rotated grid, which keeps upright edges as smooth as slanted ones.
constexpr std::array<Vec, 4> SAMPLES = {
    {{0.375F, 0.125F}, {0.875F, 0.375F}, {0.625F, 0.875F}, {0.125F, 0.625F}}};

// Averages four samples for each pixel. Colours already carry their opacity, so transparent
// samples do not tint an edge.
Picture paint(const Effect& effect, const Shader& shader) {
    Picture picture(static_cast<int>(std::lround(effect.size.x * SCALE)),
                    static_cast<int>(std::lround(effect.size.y * SCALE)));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Vec corner{static_cast<float>(x), static_cast<float>(y)};
            Rgba sum;
            for (const Vec sample : SAMPLES)
                sum = sum + shader((corner + sample) * (1.0F / SCALE) - effect.origin);
            picture.at(x, y) = sum * (1.0F / SAMPLES.size());
        }
    }
    return picture;
}

} // namespace

// Finds the nearest point of the centre line and subtracts the radius there. From (0, 0) to (0, 2)
// with radii 1 and 0.5, the point (1, 1) has t = 0.5 and distance 0.25. The 1e-6 lets a stroke of
// no length act as a disc.
float Stroke::distance(Vec point) const {
    const Vec line = to - from;
    const float t = saturate((point - from).dot(line) / std::max(line.dot(line), 1e-6F));
    return (point - from - line * t).length() - std::lerp(fromRadius, toRadius, t);
}

Rgba fire(float heat) {
    // Leaving out both end stops ensures a neighbour on each side, and heat beyond the table takes
    // the end colour. Heat 0.45 falls halfway between the stops at 0.38 and 0.52.
    const auto hotter = std::ranges::lower_bound(FIRE.begin() + 1, FIRE.end() - 1, heat, {}, &FireStop::heat);
    const auto cooler = hotter - 1;
    return mix(cooler->colour, hotter->colour, ramp(cooler->heat, hotter->heat, heat));
}

TextureSource animation(const Effect& effect, const std::function<Shader(float)>& shaderAt) {
    return {.name = effect.name, .folders = effect.folders, .frames = effect.frames, .draw = [=](int frame) {
                return paint(effect, shaderAt(static_cast<float>(frame) / static_cast<float>(effect.frames)));
            }};
}

TextureSource still(const Effect& effect, Shader shader) {
    return animation(effect, [shader = std::move(shader)](float) { return shader; });
}

} // namespace bake::effects
