#pragma once

#include <chrono>

namespace qv {

// Decides when the game steps: 60 times a second, whatever the display does.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    enum class Mode {
        Timed,  // by the clock alone
        Locked, // presenting waits for the display, about 60 times a second, and each frame is one step
    };

    static constexpr int MOST_STEPS_A_FRAME = 3;

    // How many of the display's refreshes make one step, or 0 if its rate is too far from a multiple of 60.
    static int refreshesPerStep(double refreshRate);

    FramePacer(Mode mode, Time now);

    // Until then there is nothing to do but sleep.
    Time nextStepAt() const { return due; }
    // The steps to run before the next picture. The rest of a long stall is dropped.
    int takeSteps(Time now);

private:
    std::chrono::nanoseconds period;
    std::chrono::nanoseconds forgivenLateness;
    Time due;
};

} // namespace qv
