/*
 * Blows a mote across the page and deals it a new height, size and speed when it leaves. Once
 * coasting, it slows down and fades instead.
 */
#include "menus/map/LevelParticle.h"

#include "app/Global.h"
#include "display/Stage.h"
#include "menus/common/MenuImage.h"

namespace qv {

namespace {

constexpr double BAND_TOP = -110;
constexpr double BAND_HEIGHT = 200;
constexpr double EDGE_MARGIN = 5; // px
constexpr double FADE_PER_FRAME = 0.05;

} // namespace

LevelParticle::LevelParticle(double wind) : Drifter(0), dX(wind) {
    addCentred<MenuImage>({}, "levelParticle_x3")->alpha = 0.6;
    init();
    startFrames<&LevelParticle::drift>();
}

void LevelParticle::init() {
    const double nearness = random01();
    alpha = 0.4 + 0.3 * nearness;
    setScale(alpha);
    x = global.halfStageWidth * (2 * random01() - 1);
    y = BAND_TOP + BAND_HEIGHT * random01();
    // Half to one and a half times the wind; a nearness of 0.5 gives the wind itself.
    speed = dX * (nearness + 0.5);
}

void LevelParticle::drift() {
    x += nextStep();
    const double outOfSight = global.halfStageWidth + EDGE_MARGIN;
    if (isCoasting) {
        alpha -= FADE_PER_FRAME;
    } else if (std::abs(x) > outOfSight) {
        // init deals a random x, so the upwind edge has to be set after it.
        init();
        x = std::copysign(outOfSight, -dX);
    }
}

} // namespace qv
