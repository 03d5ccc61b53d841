#pragma once

#include "display/Maths.h"

#include <array>

namespace qv {

// Three easing stages in a row: a step of the target comes out as a delayed S-curve.
class SmoothingFilter {
public:
    explicit SmoothingFilter(double start = 0) { reset(start); }

    // Puts the target and every stage at the value.
    void reset(double value) {
        target = value;
        stages.fill(value);
    }

    // A sudden new target, which only the last stage softens.
    void jolt(double newTarget) {
        const double shown = value();
        reset(newTarget);
        stages.back() = shown;
    }

    // One frame: each stage covers the fraction k of its way to the one before.
    double step(double k) {
        double input = target;
        for (double& stage : stages) {
            approach(stage, input, k);
            input = stage;
        }
        return value();
    }

    double stepToward(double newTarget, double k) {
        target = newTarget;
        return step(k);
    }

    double value() const { return stages.back(); }

    double target = 0;

private:
    std::array<double, 3> stages{};
};

} // namespace qv
