#pragma once

#include "bake/effects/Paint.h"

#include <cstdint>

namespace bake::effects {

// Noise repeats after this many units in either direction, so scrolling it that far makes a loop.
inline constexpr int NOISE_PERIOD = 8;

// Smooth noise of about -1 to 1, with features about one unit wide and finer detail on them.
float turbulence(Vec point, std::uint32_t seed);

// Random numbers that are the same with every compiler.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : seed(seed) {}

    float between(float low, float high);

private:
    std::uint32_t seed;
    int throws = 0;
};

} // namespace bake::effects
