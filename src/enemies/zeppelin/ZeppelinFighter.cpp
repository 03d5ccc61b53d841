/*
 * Builds a parked fighter and runs the ring over it. The hull sets the body frame and the ring's
 * fill through setFrame(), while showTimer() and hideTimer() start fades that stop themselves at
 * the end.
 */
#include "enemies/zeppelin/ZeppelinFighter.h"

#include "enemies/fighter/FighterType.h"
#include "player/Propeller.h"

namespace qv {
namespace {

constexpr double TIMER_Y = -2;
constexpr double QUARTER_TURN_LEFT = -1.57079;

// The ring eases toward a little more than it ever reaches.
constexpr double TIMER_ALPHA = 0.4;
constexpr double TIMER_ALPHA_TARGET = 0.41;
constexpr double FADE_IN_K = 0.1;
constexpr double FADE_OUT_STEP = 0.04;
constexpr double FADE_OUT_GROWTH = 1.02;

} // namespace

ZeppelinFighter::ZeppelinFighter() {
    const AssetManager& assets = *Root::assetsGame;
    const FighterShape& shape = fighterShapeOf(EnemyKind::Fighter4);
    body = addCentred<MovieClip>({0, shape.bodyY}, assets.textures("zeppelin0Fighter_"));
    body->setFrame(LEVEL_FRAME);
    addCentred<Image>({0, shape.headY}, assets.texture("fighter4Head_x3"));
    addCentred<Propeller>({0, shape.propellerY}, Propeller::Style::Fighter)->rotation = QUARTER_TURN_LEFT;

    timer = add<HealthCircle>(1);
    timer->y = TIMER_Y;
    timer->rotation = QUARTER_TURN_LEFT;
    timer->alpha = 0;
}

void ZeppelinFighter::showTimer() {
    timer->visible = true;
    isTimerAdded = true;
    startFrames<&ZeppelinFighter::fadeTimerIn>();
}

void ZeppelinFighter::hideTimer() {
    if (!isTimerAdded)
        return;
    // The fade-in may still be running, and would pull the alpha up against the fade-out.
    stopAllFrames();
    startFrames<&ZeppelinFighter::fadeTimerOut>();
}

void ZeppelinFighter::setFrame(int fr, double kTimer) {
    body->setFrame(fr);
    if (isTimerAdded && kTimer >= 0)
        timer->fill(kTimer);
}

void ZeppelinFighter::fadeTimerIn() {
    approach(timer->alpha, TIMER_ALPHA_TARGET, FADE_IN_K);
    timer->setScale(std::lerp(timer->scaleX, 1, FADE_IN_K));
    // The easing aims at 0.41 so that it passes 0.4 and can stop; aimed at 0.4 it would only creep
    // closer.
    if (timer->alpha >= TIMER_ALPHA)
        stopAllFrames();
}

void ZeppelinFighter::fadeTimerOut() {
    // From a little over 0.4 the ring is gone within 11 steps of 0.04, which fits the
    // TIMER_FADE_FRAMES left before the launch.
    timer->alpha -= FADE_OUT_STEP;
    timer->setScale(timer->scaleX * FADE_OUT_GROWTH);
    if (timer->alpha <= 0)
        stopAllFrames();
}

} // namespace qv
