/*
 * Builds curves as functions of time that hold their own copies of their settings, so a curve may
 * outlive whatever it was made from. Products nest: reading one reads both of its factors at the
 * same time.
 */
#include "bake/sounds/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace bake::sound {

Curve::Curve(double constant) : valueAt([constant](double) { return constant; }) {}

Curve::Curve(std::initializer_list<Point> points)
    : valueAt([path = std::vector<Point>(points)](double time) {
          // Finds the first point later than `time`. The points must be in order of time, and
          // there must be at least one. As `next` is strictly later than `last`, the division
          // below cannot be by zero.
          const auto next = std::ranges::upper_bound(path, time, {}, &Point::time);
          if (next == path.begin())
              return path.front().value;
          if (next == path.end())
              return path.back().value;
          const Point& last = *(next - 1);
          const double x = (time - last.time) / (next->time - last.time);
          return std::lerp(last.value, next->value, x * x * (3 - 2 * x));
      }) {}

Curve::Curve(std::function<double(double)> function) : valueAt(std::move(function)) {}

Curve operator*(const Curve& a, const Curve& b) {
    return Curve([=](double time) { return a(time) * b(time); });
}

Curve decay(double seconds, double attack) {
    // 60 dB is a factor of 1000 in amplitude.
    const double rate = std::log(1000.0) / seconds;
    return Curve(
        [=](double time) { return time < attack ? time / attack : std::exp((attack - time) * rate); });
}

Curve glide(double from, double to, double seconds) {
    return Curve([=](double time) { return to + (from - to) * std::exp(-time / seconds); });
}

Curve sweep(double from, double to, double seconds) {
    // Both ends must be above zero. Halfway from 1 to 0.25 lies 0.5, and the curve keeps moving
    // after `seconds`.
    const double rate = std::log(to / from) / seconds;
    return Curve([=](double time) { return from * std::exp(rate * time); });
}

Curve wobble(double depth, double hz) {
    return Curve([=](double time) { return 1 + depth * std::sin(TAU * hz * time); });
}

} // namespace bake::sound
