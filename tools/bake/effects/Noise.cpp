/*
 * Makes smooth repeating noise and random numbers from one integer hash, so a seed gives the same
 * values in every run. Turbulence adds two layers of gradient noise and keeps no state. Dice
 * hashes a running count, so its results depend on the order of the calls.
 */
#include "bake/effects/Noise.h"

#include <array>

namespace bake::effects {
namespace {

constexpr float DIAGONAL = std::numbers::sqrt2_v<float> / 2;
constexpr std::array<Vec, 8> SLOPES = {{{1, 0},
                                        {-1, 0},
                                        {0, 1},
                                        {0, -1},
                                        {DIAGONAL, DIAGONAL},
                                        {-DIAGONAL, DIAGONAL},
                                        {DIAGONAL, -DIAGONAL},
                                        {-DIAGONAL, -DIAGONAL}}};

std::uint32_t scramble(std::uint32_t seed, std::uint32_t index) {
    std::uint32_t bits = seed * 0x9E3779B9U + index;
    bits = (bits ^ (bits >> 16)) * 0x85EBCA6BU;
    bits = (bits ^ (bits >> 13)) * 0xC2B2AE35U;
    return bits ^ (bits >> 16);
}

float gradientNoise(Vec point, std::uint32_t seed, std::uint32_t period) {
    const Vec cell{std::floor(point.x), std::floor(point.y)};
    const Vec within = point - cell;
    const auto wrap = [period](float line) {
        // The cast through int keeps negative lines defined, and line -1 becomes 7 for a period of
        // 8. This holds because the period divides 2^32, so keep it a power of two.
        return static_cast<std::uint32_t>(static_cast<int>(line)) % period;
    };
    const auto corner = [&](Vec step) {
        const std::uint32_t index = wrap(cell.x + step.x) + period * wrap(cell.y + step.y);
        return SLOPES[scramble(seed, index) % SLOPES.size()].dot(within - step);
    };
    const float across = smoothRamp(0, 1, within.x);
    return std::lerp(std::lerp(corner({0, 0}), corner({1, 0}), across),
                     std::lerp(corner({0, 1}), corner({1, 1}), across), smoothRamp(0, 1, within.y));
}

} // namespace

float turbulence(Vec point, std::uint32_t seed) {
    // The second layer has twice the detail and twice the period, so both repeat after the same
    // distance. Its offset keeps the grid points, where each layer is 0, from coinciding.
    return 1.4F * gradientNoise(point, seed, NOISE_PERIOD) +
           0.6F * gradientNoise(point * 2 + Vec{0.37F, 0.61F}, ~seed, 2 * NOISE_PERIOD);
}

// Each call uses up one throw, so an added call shifts all later results for that seed.
float Dice::between(float low, float high) {
    constexpr std::uint32_t STEPS = 1 << 16;
    return std::lerp(low, high, static_cast<float>(scramble(seed, throws++) % STEPS) / STEPS);
}

} // namespace bake::effects
