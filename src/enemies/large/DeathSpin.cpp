#include "enemies/large/DeathSpin.h"

#include <algorithm>

namespace qv {
namespace {

constexpr double ACCELERATION_GROWTH = 1.015;
constexpr double TOP_SPEED = 4;     // px a frame
constexpr double DIVE_ROTATION = 3; // nearly straight down
constexpr double STALL_STEP = 1;

} // namespace

// The wreck rolls back through level flight, whichever way it was banked.
DeathSpin::DeathSpin(const Rule& spinRule, int bodyFrame, double rotation)
    : rule(spinRule), stallSign(bodyFrame > (rule.lastFrame + 1) / 2 ? -1 : 1), nextFrame(bodyFrame),
      stallRotArr(rotation) {}

double DeathSpin::accelerate(double speed) {
    // Once a single frame's gain is the top speed, growing it further could only overflow.
    incSpeed = std::min(incSpeed * ACCELERATION_GROWTH, TOP_SPEED);
    return std::min(speed + incSpeed, TOP_SPEED);
}

double DeathSpin::dropNose() {
    return stallRotArr.stepToward(DIVE_ROTATION, rule.noseK);
}

SpinFrame DeathSpin::roll() {
    if (!isSecondPhase)
        dBodyFr = std::min(dBodyFr * rule.growth, rule.dBodyFrLim);
    nextFrame += dBodyFr * stallSign;
    if (nextFrame < 0 || nextFrame > currentBodyTotalFrames())
        swapBodys();
    return {isStall, whole(nextFrame)};
}

void DeathSpin::swapBodys() {
    isSecondPhase = true;
    isStall = !isStall;
    nextFrame = stallSign < 0 ? currentBodyTotalFrames() : 0;
    dBodyFr = isStall ? STALL_STEP : rule.laterStep;
}

} // namespace qv
