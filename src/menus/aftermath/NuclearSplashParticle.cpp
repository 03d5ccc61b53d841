/*
 * Lets a particle climb a tapering stem while it shrinks, slows and sways, then sends it back to
 * the foot. x0 is where it heads, x1 trails x0 and x trails x1, which rounds off the turns.
 */
#include "menus/aftermath/NuclearSplashParticle.h"

#include "display/Stage.h"

namespace qv {

namespace {

constexpr double STEM_HEIGHT = 510;
constexpr double STEM_TAPER = 0.066667;
constexpr double SHRINK = 0.003; // of the scale, for each px that it rises
constexpr double WANDER_EASING = 0.06;
constexpr double TURN_DISTANCE = 5; // px short of where it is heading
constexpr double SLOWDOWN = 0.999;
constexpr double MIN_SPEED = 0.5;

double randomFootScale() {
    return 2 + random01() * 0.4;
}

} // namespace

NuclearSplashParticle::NuclearSplashParticle(int risen) : GameImage("mushroomParticle_x3") {
    centrePivot();
    setScale(randomFootScale() - SHRINK * risen);
    // Must precede the lines below, as stemHalfWidth reads y.
    y = -risen;
    x0 = random01() * stemHalfWidth();
    if (random01() < 0.5)
        x0 = -x0;
    x1 = x0;
    x = (random01() * 2 - 1) * stemHalfWidth();
    startFrames<&NuclearSplashParticle::rise>();
}

double NuclearSplashParticle::stemHalfWidth() const {
    // Gives 34 px at the foot, 17 at y -255 and 0 at the top.
    return (STEM_HEIGHT + y) * STEM_TAPER;
}

void NuclearSplashParticle::rise() {
    wander();
    setScale(scaleX - SHRINK * kDec);
    y -= kDec;
    kDec = std::max(kDec * SLOWDOWN, MIN_SPEED);
    if (y < -STEM_HEIGHT)
        startOver();
}

void NuclearSplashParticle::wander() {
    approach(x1, x0, WANDER_EASING * kDec);
    approach(x, x1, WANDER_EASING * kDec);
    // Heading for -20, it turns once x is below -15 and picks a target on the right.
    if (x0 < 0 && x < x0 + TURN_DISTANCE)
        x0 = random01() * stemHalfWidth();
    else if (x0 > 0 && x > x0 - TURN_DISTANCE)
        x0 = -random01() * stemHalfWidth();
}

void NuclearSplashParticle::startOver() {
    // kDec is not reset, so the particle keeps the slower pace it has reached.
    x0 = x1 = random01() * 100 - 50;
    setScale(randomFootScale());
    moveTo({});
}

} // namespace qv
