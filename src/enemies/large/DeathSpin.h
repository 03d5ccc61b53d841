#pragma once

#include "world/SmoothingFilter.h"

namespace qv {

// A large aircraft's roll is cut in two clips: the banks of normal flight, and the rest of the way round.
struct SpinFrame {
    bool isStall = false;
    int frame = 0;
};

// The fall of a large aircraft: it gathers speed, drops its nose and rolls on and on.
class DeathSpin {
public:
    struct Rule {
        int lastFrame = 0;      // of the flight clip
        int lastStallFrame = 0; // of the stall clip
        double growth = 0;      // of the spin step, in each frame until the stall clip first shows
        double dBodyFrLim = 0;  // the most it grows to
        double laterStep = 0;   // on every later pass through the flight clip
        double noseK = 0;       // of the filter that drops the nose
    };

    DeathSpin(const Rule& rule, int bodyFrame, double rotation);

    // One frame of each.
    double accelerate(double speed);
    double dropNose();
    SpinFrame roll();

private:
    int currentBodyTotalFrames() const { return isStall ? rule.lastStallFrame : rule.lastFrame; }
    void swapBodys();

    Rule rule;
    int stallSign;
    double nextFrame;
    double dBodyFr = 1;
    bool isStall = false;
    bool isSecondPhase = false;
    double incSpeed = 0.01;
    SmoothingFilter stallRotArr;
};

} // namespace qv
