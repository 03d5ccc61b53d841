/*
 * Plays a single glare after a delay counted in frames, then disposes of itself when the sweep is
 * over. The health bar is sprung from the first frame but joins the tree only when there is no
 * delay.
 */
#include "ordnance/CruiseRocketExplosion.h"

#include "app/Global.h"
#include "app/Root.h"

namespace qv {
namespace {

constexpr double MARGIN = 8;       // covers the edges while the scene shakes
constexpr double SWEEP_TIME = 0.5; // seconds
constexpr int SPRING_FRAMES = 30;  // by then the line has come to rest and faded

} // namespace

CruiseRocketExplosion::CruiseRocketExplosion(int delay, double kGroundHealth)
    : frCntLim(delay), healthLine(make<GroundHealthLine>()) {
    healthLine->init(kGroundHealth);
    healthLine->y = global.halfStageHeight - 50;
    startFrames<&CruiseRocketExplosion::onFrame>();
}

void CruiseRocketExplosion::onFrame() {
    // With 15 px to go, the bar moves 13.5 px in the first frame and 12.15 in the second,
    // overshooting by 10.65 before it swings back.
    healthLine->springToward(global.halfStageHeight - 65);
    // The delay must not exceed SPRING_FRAMES, or the frames would stop before the glare.
    if (frCnt == frCntLim)
        glare();
    else if (frCnt == SPRING_FRAMES)
        stopAllFrames();
    ++frCnt;
}

void CruiseRocketExplosion::glare() {
    Root::sounds->playANESound(Effect::GroundExplosion);
    const double hw = global.halfStageWidth;
    const Ref<Quad> bg = addCentred<Quad>({-hw, 0}, 2 * (hw + MARGIN), 2 * (global.halfStageHeight + MARGIN));
    bg->corners = {{{.alpha = 1}, {.alpha = 0}, {.alpha = 1}, {.alpha = 0}}};
    if (frCntLim == 0)
        addChild(healthLine);
    tween(*bg, SWEEP_TIME, Ease::Out).x(0).alpha(0).onComplete([this] { dispose(); });
}

} // namespace qv
