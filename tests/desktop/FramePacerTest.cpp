/*
 * Checks how FramePacer divides time into game steps, using made-up times instead of a clock. play
 * simulates a minute of the main loop: wait for nextStepAt, take the steps, work, then wait for a
 * display refresh. Timed mode has to keep 60 steps a second whatever the tested display does, and
 * Locked mode one step for each picture.
 */
#include "desktop/driver/FramePacer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using Mode = FramePacer::Mode;
using Seconds = std::chrono::duration<double>;

constexpr double NO_WAITING = 0;

struct Pace {
    double stepsPerSecond = 0;
    int unevenFrames = 0; // with other than one step, or shown for another time than the one before
};

// A minute of the main loop with uneven work and sleep, on a display that takes so many pictures a second.
Pace play(Mode mode, double presentRate) {
    constexpr double DURATION = 60;
    const auto at = [](double seconds) {
        // Rounding up keeps a converted time from landing just before a step is due, which would
        // give 0 steps.
        return FramePacer::Time{} + std::chrono::ceil<std::chrono::nanoseconds>(Seconds(seconds));
    };
    FramePacer pacer(mode, at(0));
    Pace pace;
    double lastRefresh = 0;
    double now = 0;
    for (int frame = 0; now < DURATION; ++frame) {
        now = std::max(now, Seconds(pacer.nextStepAt() - at(0)).count()) + 0.00005 * (1 + frame % 5);
        const int steps = pacer.takeSteps(at(now));
        EXPECT_GT(steps, 0) << "the loop would spin";
        now += 0.001 * (1 + frame % 7);
        // The first refresh once the work is done. At 60 Hz, work ending at 5 ms gives ceil(0.3) =
        // 1, shown at 16.7 ms.
        const double refresh = std::ceil(now * presentRate);
        if (presentRate != NO_WAITING)
            now = refresh / presentRate;
        pace.stepsPerSecond += steps / DURATION;
        // With NO_WAITING refresh stays 0, so every frame counts as uneven and the number means
        // nothing.
        pace.unevenFrames += steps != 1 || refresh != lastRefresh + 1;
        lastRefresh = refresh;
    }
    return pace;
}

TEST(FramePacer, LocksOnlyNearAMultipleOf60) {
    // 119 / 2 is 59.5, near enough to lock, while 59 is not. 0 refreshes means no lock.
    const std::pair<double, int> cases[] = {{60, 1}, {59.94, 1}, {60.5, 1}, {119, 2}, {240, 4}, {0, 0},
                                            {30, 0}, {50, 0},    {59, 0},   {75, 0},  {144, 0}};
    for (const auto& [rate, refreshes] : cases)
        EXPECT_EQ(FramePacer::refreshesPerStep(rate), refreshes) << rate;
}

TEST(FramePacer, Steps60TimesASecondOnAnyDisplay) {
    for (const double rate : {NO_WAITING, 30.0, 50.0, 75.0, 144.0})
        EXPECT_NEAR(play(Mode::Timed, rate).stepsPerSecond, 60, 0.05) << rate;
    EXPECT_NEAR(play(Mode::Locked, NO_WAITING).stepsPerSecond, 60, 0.65)
        << "a driver that only claims to wait";
}

TEST(FramePacer, LockedItNeitherDoublesNorDropsAFrame) {
    for (const double rate : {59.4, 59.94, 60.0, 60.05, 60.5})
        EXPECT_EQ(play(Mode::Locked, rate).unevenFrames, 0) << rate;
}

TEST(FramePacer, CatchesUpThreeStepsOfAStallAndForgetsTheRest) {
    for (const Mode mode : {Mode::Timed, Mode::Locked}) {
        const FramePacer::Time start;
        FramePacer pacer(mode, start);
        // Five seconds are 300 steps. Three are given and the rest dropped, so asking again at the
        // same time gives 0.
        EXPECT_EQ(pacer.takeSteps(start + 5s), 3);
        EXPECT_EQ(pacer.takeSteps(start + 5s), 0);
        EXPECT_EQ(pacer.takeSteps(pacer.nextStepAt()), 1);
    }
}

} // namespace
} // namespace qv::test
