#pragma once

#include "display/Node.h"

namespace qv {

// How health rings and bars go: slowly at first and gone after 30 frames.
class GaugeFade {
public:
    void restart(Node& gauge) {
        gauge.alpha = 1;
        alphaDec = 0.005;
    }

    // One frame. True once the gauge is gone.
    bool step(Node& gauge) {
        gauge.alpha -= alphaDec;
        alphaDec += 0.002;
        return gauge.alpha <= 0;
    }

private:
    double alphaDec = 0;
};

} // namespace qv
