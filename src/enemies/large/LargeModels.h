/*
 * Gives each large aircraft its constants for LargeAircraft: health, speed, handling, hit outline,
 * health ring and death spin. The frame numbers must agree with the pictures of the hull that is
 * shown, so the aircraft share spin rules according to their clips. Everything is built at compile
 * time, and the nuclear bomber is derived from the heavy one.
 */
#pragma once

#include "enemies/large/LargeAircraft.h"

// The tuning of the large aircraft, side by side.

namespace qv::largeModels {

// Fills in what the aircraft share. The level frame differs because the clips do: 60 for the whole
// hulls, 45 for the pod hulls.
constexpr Weave::Handling handling(double rotSpeedMAX, double k0, double levelFrame) {
    return {
        .ramp = 0.0005, .rotSpeedMAX = rotSpeedMAX, .k0 = k0, .levelFrame = levelFrame, .widestBand = 0.25};
}

using Ring = HealthCircleBomber::Type;

// clang-format off
inline constexpr DeathSpin::Rule TWIN_SPIN{
    .lastFrame = 119, .lastStallFrame = 57,  .growth = 1.05, .dBodyFrLim = 2,   .laterStep = 2, .noseK = 0.035};
// The last stall frame is one less than the 88 frames of NARROW_BANK in HullLayout.cpp.
inline constexpr DeathSpin::Rule MEDIUM_SPIN{
    .lastFrame = 119, .lastStallFrame = 87,  .growth = 1.05, .dBodyFrLim = 4,   .laterStep = 4, .noseK = 0.035};
// Fits PodHull, whose level frame is 45 and whose stall clip has 118 frames.
inline constexpr DeathSpin::Rule HEAVY_SPIN{
    .lastFrame = 89,  .lastStallFrame = 117, .growth = 1.04, .dBodyFrLim = 3.3, .laterStep = 3, .noseK = 0.025};

// The squared radius should stay above the square of the longer body length, or paths near the
// nose are dropped untested: here 45 * 45 = 2025, below 2100.
inline constexpr LargeAircraft::Model TWIN_BOMBER{
    .totalHealth = 30, .maxSpeed = 1.3, .handling = handling(0.01, 0.055, 60), .start = {.frame = 60},
    .wreckShade = 0.5,
    .outline = {.bodyTopLength = 45, .bodyBottomLength = 42, .yWingDist = 15, .ySmokeDist = 7,
                .thisRadius1Pow2 = 2100},
    .gauge = {.type = Ring::TwinBomber, .y = -2, .flashScale = {1.6, 1.76}, .flashAlpha = 0.5},
    .spin = TWIN_SPIN};

inline constexpr LargeAircraft::Model FOUR_ENGINE_BOMBER{
    .totalHealth = 50, .maxSpeed = 1, .handling = handling(0.008, 0.05, 60), .start = {.frame = 60},
    .wreckShade = 0.75,
    .outline = {.bodyTopLength = 72, .bodyBottomLength = 70, .yWingDist = 20, .ySmokeDist = 7,
                .thisRadius1Pow2 = 5200},
    .gauge = {.type = Ring::FourEngineBomber, .y = -1, .flashScale = {1.8, 1.98}, .flashAlpha = 0.3},
    .spin = MEDIUM_SPIN};

// Starts at frame 0, the end of the flight clip, and not level like the two bombers above.
inline constexpr LargeAircraft::Model AIRLINER{
    .totalHealth = 80, .maxSpeed = 1, .handling = handling(0.008, 0.0525, 60), .start = {.frame = 0},
    .wreckShade = 0.5,
    .outline = {.bodyTopLength = 57, .bodyBottomLength = 57, .yWingDist = 16, .ySmokeDist = 5,
                .thisRadius1Pow2 = 4000},
    .gauge = {.type = Ring::Airliner, .y = 0, .flashScale = {1.7, 1.7}, .flashAlpha = 0.5},
    .spin = MEDIUM_SPIN};

// Frame 60 is 15 frames past this hull's level frame, so it enters slightly banked.
inline constexpr LargeAircraft::Model HEAVY_BOMBER{
    .totalHealth = 100, .maxSpeed = 0.8, .handling = handling(0.005, 0.04, 45), .start = {.frame = 60},
    .wreckShade = 0.75,
    .outline = {.bodyTopLength = 99, .bodyBottomLength = 99, .yWingDist = 18, .ySmokeDist = 3,
                .thisRadius1Pow2 = 10000},
    .gauge = {.type = Ring::HeavyBomber, .y = 0, .flashScale = {2, 2.4}, .flashAlpha = 0.2},
    .spin = HEAVY_SPIN};

// Not jumpy: neither a hit nor the fullest left bank reverses its turn, and it starts with the
// opposite turning sign.
inline constexpr LargeAircraft::Model MINELAYER{
    .totalHealth = 20, .maxSpeed = 0.6, .handling = handling(0.002, 0.04, 45), .start = {.rotSign = -1, .frame = 60},
    .isJumpy = false, .wreckShade = 0.75,
    .outline = {.bodyTopLength = 85, .bodyBottomLength = 82, .yWingDist = 18, .ySmokeDist = 3,
                .thisRadius1Pow2 = 10000},
    .gauge = {.type = Ring::Minelayer, .y = 2, .flashScale = {2, 2.4}, .flashAlpha = 0.2},
    .spin = HEAVY_SPIN};
// clang-format on

// Its load makes it slower and much less nimble.
inline constexpr LargeAircraft::Model NUCLEAR_BOMBER = [] {
    // A copy, so later changes to the heavy bomber carry over, except for the two values set
    // below.
    LargeAircraft::Model model = HEAVY_BOMBER;
    model.maxSpeed = 0.58;
    model.handling.rotSpeedMAX = 0.001;
    return model;
}();

} // namespace qv::largeModels
