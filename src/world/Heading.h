#pragma once

#include "display/Maths.h"

namespace qv {

// The axes of something that points along a heading: 0 is up, and positive is clockwise.
struct Heading {
    Heading() = default;
    explicit Heading(double rotation) : sin(std::sin(rotation)), cos(std::cos(rotation)) {}

    Point ahead(double distance) const { return {distance * sin, -distance * cos}; }
    Point right(double distance) const { return {distance * cos, distance * sin}; }
    // Turns a point of the aircraft's own frame (x toward the right wing, y toward the tail) to the scene's.
    Point turn(Point local) const { return right(local.x) + ahead(-local.y); }

    double sin = 0;
    double cos = 1;
};

} // namespace qv
