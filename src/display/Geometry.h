#pragma once

#include "display/Maths.h"

#include <array>
#include <optional>

namespace qv {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // Top left, top right, bottom left, bottom right.
    std::array<Point, 4> corners() const {
        return {{{x, y}, {right(), y}, {x, bottom()}, {right(), bottom()}}};
    }

    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Rect united(const Rect& other) const;
    // Without width or height where the two do not meet.
    Rect intersected(const Rect& other) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    // None for a matrix that flattens everything.
    std::optional<Matrix> inverted() const;

    // First inner, then outer.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner);
};

} // namespace qv
