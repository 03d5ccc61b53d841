#pragma once

#include "display/Maths.h"

namespace qv {

// Holds a large aircraft that has left the screen just beyond the edge, until the player flies after it.
struct EdgeFreeze {
    enum class Axis { Free, Low, High }; // Low is beyond the left or the top edge

    // For a box, given by its least and greatest corners, that must be beyond an edge by the margin.
    static EdgeFreeze of(Point least, Point most, Point margin);

    bool isFrozen() const { return isStopXMoving != Axis::Free || isStopYMoving != Axis::Free; }
    // What is left of the aircraft's own step: nothing along a frozen axis.
    Point ownMotion(Point step) const;
    // What is left of a shift of the world: along a frozen axis, only what leads back to the screen.
    Point worldShift(Point shift) const;

    Axis isStopXMoving = Axis::Free;
    Axis isStopYMoving = Axis::Free;
};

} // namespace qv
