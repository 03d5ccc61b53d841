#pragma once

#include "world/Roll.h"

#include <array>

namespace qv {

// One of the four aircraft that the hangar sells.
struct MCModel {
    double maxSpeedLim;    // pixels a frame
    double rotSpeedMaxLim; // radians a frame
    int healthLim;
    double k0Lim; // how fast it banks
    double bodyY;
    double headY;
};

// clang-format off
inline constexpr std::array<MCModel, 4> MC_MODELS{{
//   speed turn  health bank  bodyY headY
    {2.3,  0.05, 80,    0.1,  0,    -24},
    {2.5,  0.06, 120,   0.11, 1,    -24},
    {2.6,  0.07, 160,   0.12, 1,    -25},
    {2.7,  0.08, 200,   0.13, 3,    -19},
}};
// clang-format on

// How far a model's wings, and the tail of any model, reach to either side in each frame of the roll.
WingSpans mcWingSpans(int type);
WingSpans mcTailSpans();

} // namespace qv
