#pragma once

#include <functional>
#include <initializer_list>
#include <numbers>

namespace bake::sound {

inline constexpr double TAU = 2 * std::numbers::pi;

// A value that changes with time in seconds: a pitch, a cut-off or an envelope.
class Curve {
public:
    struct Point {
        double time;
        double value;
    };

    Curve(double constant);
    // Eases from point to point, and holds the first and last values outside them.
    Curve(std::initializer_list<Point> points);
    explicit Curve(std::function<double(double time)> function);

    double operator()(double time) const { return valueAt(time); }

private:
    std::function<double(double)> valueAt;
};

Curve operator*(const Curve& a, const Curve& b);

// Rises to 1 during the attack, then falls by 60 dB every `seconds`.
Curve decay(double seconds, double attack = 0.001);

// Leaves `from` at once and has come two thirds of the way to `to` after `seconds`.
Curve glide(double from, double to, double seconds);

// Moves from `from` to `to` in `seconds` by even musical steps.
Curve sweep(double from, double to, double seconds);

// Swings about 1. In a loop, the rate must fit a whole number of swings.
Curve wobble(double depth, double hz);

} // namespace bake::sound
