#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace qv {

inline constexpr double PI = std::numbers::pi;

// The one way from a real to a whole number: truncates toward zero, wraps at 32 bits, and gives 0 for
// what is not a finite number.
inline int whole(double value) {
    constexpr double RANGE = 0x1p32;
    if (std::abs(value) < RANGE / 2)
        return static_cast<int>(value);
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(value, RANGE)));
}

inline int roundHalfUp(double value) {
    return whole(std::floor(value + 0.5));
}

// Into -pi..pi.
inline double wrapAngle(double radians) {
    return std::abs(radians) <= PI ? radians : std::remainder(radians, 2 * PI);
}

constexpr double square(double value) {
    return value * value;
}

// One frame of easing: the value covers the fraction k of its way to the target.
template <typename Value>
constexpr void approach(Value& value, double target, double k) {
    value += (target - value) * k;
}

struct Point {
    double x = 0;
    double y = 0;

    constexpr double lengthSquared() const { return x * x + y * y; }

    bool operator==(const Point&) const = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

constexpr double distanceSquared(Point a, Point b) {
    return (a - b).lengthSquared();
}

} // namespace qv
