/*
 * Carries a large enemy from its first hit to its removal. Bullets and rockets both pass through
 * hit(), which takes the health and may start the fall, and then through reportHit(), so the fatal
 * hit is reported as well. The fall replaces flight as the frame handler, drops crates on a timer
 * and disposes of the wreck once it is off the screen and no crate run is half done. A subclass
 * supplies the flight and calls takeOff() to start it.
 */
#include "enemies/large/Bomber.h"

#include "app/Global.h"
#include "app/Root.h"
#include "player/MachineGunBullet.h"
#include "player/Rocket.h"

namespace qv {
namespace {

constexpr int FIRST_CRATE_FRAME = 30; // of the fall
constexpr int CRATE_INTERVAL = 10;
constexpr Point CRATE_HATCH{0, -20};

} // namespace

Bomber::Bomber(const Setup& setup)
    : aircraft(*this, setup.model, setup.hull, setup.kHealth,
               HitFlashes::neededAgainst(setup.MCMachineGunCount)),
      arrow(*this, setup.id),
      screenBounds(setup.bounds), boosterData{
                                      .money = global.boosterPrice, .sign = -1, .toss = TossStyle::Flat} {}

void Bomber::onAddedToStage() {
    aircraft.start();
    subscribe<&Bomber::onGameOver>(GAME_OVER);
}

void Bomber::takeOff() {
    startFrames<&Bomber::fly>();
    subscribe<&Bomber::onMCMoved>(MC_MOVED);
    subscribe<&Bomber::onMCMachineGunBulletMoved>(MC_BULLET_MOVED);
    subscribe<&Bomber::onRocketMoved>(ROCKET_MOVED);
}

void Bomber::reportEdgeArrow() {
    arrow.track({.margin = screenBounds.distFromBounds}, rotation);
}

void Bomber::onGameOver() {
    isGameOver = true;
    arrow.hideForGood();
}

void Bomber::onMCMachineGunBulletMoved(const BulletMovedData& bullet, Delivery& delivery) {
    const std::optional<Point> point = aircraft.hitBy(bullet);
    if (!point)
        return;
    MachineGunBullet::claim(delivery);
    hitData.point = *point;
    hitData.heading = bullet.heading;
    hit(bullet.damage, *point);
    reportHit();
}

void Bomber::onRocketMoved(const RocketMovedData& rocket, Delivery& delivery) {
    if (!aircraft.hitBy(rocket))
        return;
    // The damage is placed at the aircraft's own position, not at a point of impact.
    hit(rocket.damage, position());
    Root::sounds->playANESound(Effect::Explosion);
    Rocket::claim(delivery).explode();
    reportHit();
}

void Bomber::hit(int damage, Point point) {
    hitData.healthLost = aircraft.takeHit(damage, point);
    if (isDestroyed())
        die();
}

void Bomber::reportHit() {
    send(MACHINE_GUN_HIT, hitData);
    Root::sounds->playANESound(Effect::EnemyHit);
}

// With both hit subscriptions gone a wreck takes no more damage, so this runs once. The fall must
// be started after the other frames are stopped.
void Bomber::die() {
    ++global.defeatedEnemiesCnt;
    onShotDown();
    arrow.hide();
    unsubscribe(MC_BULLET_MOVED);
    unsubscribe(ROCKET_MOVED);
    aircraft.beginFall();
    stopAllFrames();
    startFrames<&Bomber::fall>();
}

void Bomber::fall() {
    aircraft.fall();
    // Once the first crate is out, the wreck is kept until the last, even off the screen. One that
    // leaves before its first crate drops none.
    const bool isDroppingCrates = boosterCnt > 0 && boosterCnt < boostersNum;
    if (hasLeftScreen() && !isDroppingCrates) {
        Root::sounds->deleteEnemy(EngineKind::Heavy);
        dispose();
        return;
    }
    dropCrates();
}

bool Bomber::hasLeftScreen() const {
    const double margin = screenBounds.distFromBounds;
    // How far the scene is shifted from its rest, where its y is half the stage height.
    const double sceneOffset = parent()->y - global.halfStageHeight;
    const bool isBeside = std::abs(x) - margin > global.halfStageWidth;
    // With a half height of 300, a margin of 60 and a scene shifted by 20, a wreck that follows
    // the scene is below from y = 340, otherwise from 360.
    const bool isBelow =
        y + (screenBounds.bottomFollowsScene ? sceneOffset : 0) - margin > global.halfStageHeight;
    const bool isAbove =
        y + margin < -global.halfStageHeight && !(screenBounds.topNeedsRest && sceneOffset != 0);
    return isBeside || isBelow || isAbove;
}

// The count grows only while crates remain. At 30 it falls back to 20, so crates leave on frames
// 30, 40, 50 and so on.
void Bomber::dropCrates() {
    if (boosterCnt >= boostersNum || ++frDestrCnt < FIRST_CRATE_FRAME)
        return;
    frDestrCnt -= CRATE_INTERVAL;
    ++boosterCnt;
    Root::sounds->playANESound(Effect::ParachuteOpen);
    boosterData.point = aircraft.toScene(CRATE_HATCH);
    send(BOOSTER_DROPPED, boosterData);
}

} // namespace qv
