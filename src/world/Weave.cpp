/*
 * Steers through the sign of the turn: steer and reverse change rotSign, turn ramps the rate
 * towards that side, and bank eases the roll frame after it.
 */
#include "world/Weave.h"

namespace qv {
namespace {

constexpr double DIVE_FACTOR = 1.57;

} // namespace

Weave::Weave(const Handling& flierHandling, const Start& start)
    : rotSign(start.rotSign), handling(flierHandling), dPryam(start.band), frameArr(start.frame) {}

// An offset of (10, -10) gives 0.785, and (10, 10) gives 1.57 * 0.785 = 1.23.
double Weave::targetHeading(Point toLead) {
    return toLead.y < 0 ? -std::atan(toLead.x / toLead.y) : DIVE_FACTOR * std::atan(toLead.y / toLead.x);
}

// Only the side being turned to is capped, so a reversal ramps through zero.
double Weave::turn() {
    rotSpeed += handling.ramp * rotSign;
    if (rotSpeed * rotSign >= handling.rotSpeedMAX)
        rotSpeed = handling.rotSpeedMAX * rotSign;
    return rotSpeed;
}

int Weave::bank() {
    // The signs -1, 0 and +1 aim at frame 0, levelFrame and twice levelFrame.
    return whole(frameArr.stepToward(handling.levelFrame * (rotSign + 1), handling.k0));
}

void Weave::steer(double rotation, Point toLead, double rnd) {
    const double target = targetHeading(toLead);
    // Inside the band the present side is kept.
    const int wanted = rotation > target + dPryam ? -1 : rotation < target - dPryam ? 1 : rotSign;
    if (wanted == rotSign)
        return;
    rotSign = wanted;
    dPryam = rnd * handling.widestBand;
}

} // namespace qv
