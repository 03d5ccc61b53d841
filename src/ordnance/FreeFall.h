#pragma once

#include "display/Maths.h"

#include <algorithm>

namespace qv {

// How a bomb falls: it loses the bomber's speed to the air and sinks ever faster, up to a limit.
struct FreeFall {
    Point velocity;
    double maxYSpeed = 0;

    // One frame; returns the way covered in it.
    Point step() {
        const Point way = velocity;
        velocity.x *= 0.99;
        if (velocity.y < maxYSpeed)
            velocity.y = std::min(velocity.y * 1.02, maxYSpeed);
        return way;
    }
};

} // namespace qv
