#pragma once

#include "playtest/Battle.h"

#include <array>

namespace qv::bench {

inline constexpr std::array HEAVY_DAYS{65, 84, 98, 52};

struct Plan {
    playtest::SessionOptions session;
    int frameLimit = playtest::LONGEST_BATTLE;
    bool isTimed = true;
};

// The same on every machine.
struct Counts {
    int frames = 0;
    int drawCalls = 0;              // largest
    double allocationsPerFrame = 0; // mean
    double textureMB = 0;           // largest
};

struct Times {
    double stepMs = 0;     // mean
    double frameMs = 0;    // mean; a frame is a step, drawn and finished
    double frameMsP99 = 0; // 99th percentile
};

struct Figures {
    int day = 0;
    Counts counts;
    std::optional<Times> times;
};

// One JSON object, without a line end.
std::ostream& operator<<(std::ostream& out, const Figures& figures);

// Lets the autopilot fly the day, and measures what the game does between its touches.
Figures measureDay(int day, const Plan& plan);

} // namespace qv::bench
