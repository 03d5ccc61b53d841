/*
 * Supplies the box and matrix arithmetic with which shapes are carried between nested coordinate
 * systems.
 */
#include "display/Geometry.h"

#include <algorithm>

namespace qv {

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Boxes that do not meet give a negative difference here, which becomes 0: spans 0 to 2 and 5
    // to 9 give 2 - 5 = -3.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point origin = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Each edge adds its negative part to the corner and its length to the size. A quarter turn (a
    // 0, b 1, c -1, d 0) takes (0, 0, 4, 2) to (-2, 0, 2, 4).
    return {origin.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            origin.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0)
        return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
    // The inner shift passes through the whole outer matrix, while the other four terms combine
    // without any shift.
    const Point origin = outer.apply(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

} // namespace qv
