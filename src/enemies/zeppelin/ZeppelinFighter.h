#pragma once

#include "display/MovieClip.h"
#include "world/HealthCircle.h"

namespace qv {

// A fighter parked on the airship with its engine running. A ring counts down to its launch.
class ZeppelinFighter : public Node {
public:
    static constexpr int TIMER_FADE_FRAMES = 11;

    ZeppelinFighter();

    // The body frame that goes with the airship's roll.
    static int frameAt(double roll) { return whole(LEVEL_FRAME - FRAMES_PER_RADIAN * roll); }

    void showTimer();
    // Does nothing to a ring that has never been shown.
    void hideTimer();
    // The ring closes as kTimer falls from 1 to 0; a negative kTimer leaves it as it is.
    void setFrame(int fr, double kTimer);

private:
    static constexpr int LEVEL_FRAME = 60;
    static constexpr double FRAMES_PER_RADIAN = 114;

    void fadeTimerIn();
    void fadeTimerOut();

    Ref<MovieClip> body;
    Ref<HealthCircle> timer;
    bool isTimerAdded = false; // the ring has been shown at least once
};

} // namespace qv
