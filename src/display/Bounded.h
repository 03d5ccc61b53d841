#pragma once

#include "display/Maths.h"

#include <algorithm>

namespace qv {

// A real that is brought into its range by every assignment, and otherwise reads like a double.
template <double (*bound)(double)>
class Bounded {
public:
    explicit Bounded(double start) : value(bound(start)) {}

    operator double() const { return value; }

    Bounded& operator=(double other) {
        value = bound(other);
        return *this;
    }
    Bounded& operator+=(double other) { return *this = value + other; }
    Bounded& operator-=(double other) { return *this = value - other; }
    Bounded& operator*=(double other) { return *this = value * other; }

private:
    double value;
};

inline double clampToUnit(double value) {
    return std::clamp(value, 0.0, 1.0);
}

using Angle = Bounded<wrapAngle>;
using Opacity = Bounded<clampToUnit>;

} // namespace qv
