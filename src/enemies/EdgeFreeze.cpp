/*
 * Tells for each axis whether bounds lie wholly beyond a screen edge by more than a margin. On
 * such an axis own motion stops, and a shift counts only if it leads back.
 */
#include "enemies/EdgeFreeze.h"

#include "app/Global.h"

#include <algorithm>

namespace qv {
namespace {

using Axis = EdgeFreeze::Axis;

Axis axisOf(double low, double high, double halfScreen) {
    // Coordinates are centred on the screen: with a half of 400, a low of 410 is High, while
    // exactly 400 is still Free.
    return low > halfScreen ? Axis::High : high < -halfScreen ? Axis::Low : Axis::Free;
}

double inward(Axis axis, double shift) {
    // Past the high edge a shift of -5 stays and 5 becomes 0.
    return axis == Axis::High ? std::min(shift, 0.0) : axis == Axis::Low ? std::max(shift, 0.0) : shift;
}

} // namespace

EdgeFreeze EdgeFreeze::of(Point least, Point most, Point margin) {
    return {axisOf(least.x - margin.x, most.x + margin.x, global.halfStageWidth),
            axisOf(least.y - margin.y, most.y + margin.y, global.halfStageHeight)};
}

Point EdgeFreeze::ownMotion(Point step) const {
    return {isStopXMoving == Axis::Free ? step.x : 0, isStopYMoving == Axis::Free ? step.y : 0};
}

Point EdgeFreeze::worldShift(Point shift) const {
    return {inward(isStopXMoving, shift.x), inward(isStopYMoving, shift.y)};
}

} // namespace qv
