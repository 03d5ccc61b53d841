#include "player/MCFlight.h"

#include "world/Heading.h"

#include <utility>

namespace qv {
namespace {

constexpr double HALF_TURN = 3.1415;
constexpr double DEAD_BAND = 0.045;      // radians
constexpr double FIRST_TURN_RATE = 0.03; // radians a frame
constexpr double TURN_RATE_GAIN = 0.003;
constexpr double TURN_DECAY = 0.4;
constexpr double DIVE_GAIN = 0.5; // pixels a frame for each radian that the nose is below straight up

constexpr double MAX_SPEED_K = 0.2;
constexpr double VELOCITY_K = 0.3;
constexpr double LEVELLING_K = 0.16;

} // namespace

MCFlight::MCFlight(const MCModel& model, double boost) : model(model), maxSpeedArr(model.maxSpeedLim) {
    maxSpeedArr.target += boost;
}

void MCFlight::step(std::optional<double> target) {
    rotSign = target ? signToward(*target) : 0;
    const double speed = maxSpeed() + DIVE_GAIN * std::abs(rotation);
    turn();

    if (!std::exchange(isFirstFrame, false))
        maxSpeedArr.step(MAX_SPEED_K);
    const Point backward = Heading(rotation).ahead(-speed);
    xSpeedArr.stepToward(backward.x, VELOCITY_K);
    ySpeedArr.stepToward(backward.y, VELOCITY_K);
    frameArr.stepToward(FULL_BANK * rotSign, rotSign == 0 ? LEVELLING_K : model.k0Lim);
}

int MCFlight::signToward(double target) const {
    const double r = rotation;
    // The short way may lead through straight down, where the heading wraps.
    if (r < 0 && target > HALF_TURN + r)
        return -1;
    if (r > 0 && target < -HALF_TURN + r)
        return 1;
    if (target == r)
        return rotSign;
    if (std::abs(target - r) < DEAD_BAND)
        return 0;
    return target > r ? 1 : -1;
}

void MCFlight::turn() {
    const bool isSameTurn = std::exchange(oldRotSign, rotSign) == rotSign;
    rotSpeedMax = isSameTurn ? std::min(rotSpeedMax + TURN_RATE_GAIN, model.rotSpeedMaxLim) : FIRST_TURN_RATE;
    rotSpeed = rotSign == 0 ? rotSpeed * TURN_DECAY : rotSpeedMax * rotSign;
    rotation += rotSpeed;
}

} // namespace qv
