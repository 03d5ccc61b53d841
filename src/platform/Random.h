#pragma once

#include <cstdint>

namespace qv {

// SplitMix64: the same numbers from the same seed with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    // Uniform in [0, 1).
    double next() {
        std::uint64_t z = state += 0x9E3779B97F4A7C15U;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
        return static_cast<double>((z ^ (z >> 31U)) >> 11U) * 0x1p-53;
    }

private:
    std::uint64_t state;
};

} // namespace qv
