#pragma once

#include "display/Maths.h"

namespace qv {

// The turn rate left to a pursuer that is all but on its bearing, in radians a frame.
inline constexpr double FINE_TURN_RATE = 0.0005;

// How a pursuer stands to its lead point. Exactly on that point neither angle is a number.
struct Pursuit {
    struct Turn {
        int sign = 0;
        bool isFine = false;
    };

    Pursuit(Point pursuer, Point lead);

    // The shorter way to the bearing. Without a bearing: to the left, at the coarse rate.
    Turn turnFrom(double rotation) const;
    bool hasBearing() const { return !std::isnan(bearing); }

    double away;    // the heading from the lead point to the pursuer
    double bearing; // the heading from the pursuer to the lead point
};

} // namespace qv
