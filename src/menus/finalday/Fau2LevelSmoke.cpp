/*
 * Animates one reusable puff: init() resets all that billow() changes, and leaving the stage ends
 * its use, so that the pool can hand it out again.
 */
#include "menus/finalday/Fau2LevelSmoke.h"

#include "menus/common/MenuImage.h"

namespace qv {

namespace {

constexpr double GONE_ALPHA = 0.005;

} // namespace

Fau2LevelSmoke::Fau2LevelSmoke() {
    addCentred<MenuImage>({}, "smoke_x1")->setScale(3);
}

void Fau2LevelSmoke::init(double rnd) {
    ySt = -(100 * rnd + 200);
    rotInc = (rnd - 0.5) * 0.05;
    y = 0;
    rotation = 6.3 * rnd;
    alpha = 1;
    setScale(0.7 + 0.5 * rnd);
    startFrames<&Fau2LevelSmoke::billow>();
}

void Fau2LevelSmoke::billow() {
    approach(y, ySt, 0.04);
    rotation += rotInc;
    // Alpha passes the limit on the 56th frame.
    alpha -= 0.018;
    setScale(scaleX * 1.03);
    if (alpha <= GONE_ALPHA)
        removeFromParent();
}

} // namespace qv
