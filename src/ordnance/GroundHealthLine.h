#pragma once

#include "world/HealthLine.h"

namespace qv {

// The ground's health bar, centred across the screen and hung on a spring.
class GroundHealthLine : public HealthLine {
public:
    GroundHealthLine() {
        x = -LENGTH / 2;
        setWidth(LENGTH);
    }

    // One frame.
    void springToward(double restY) {
        healthLineYSp = (restY - y) * 0.9 + healthLineYSp * 0.8;
        y += healthLineYSp;
    }

private:
    static constexpr double LENGTH = 180;

    double healthLineYSp = 0;
};

} // namespace qv
