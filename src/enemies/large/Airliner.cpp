/*
 * Flies the escorted airliner along a programmed lead and turns enemy bullets into damage. Each
 * frame settles the edge freeze, moves and steers the aircraft and broadcasts its position;
 * bullets are judged by the freeze that the latest frame left. Destruction swaps flight for the
 * fall and ends the battle as lost.
 */
#include "enemies/large/Airliner.h"

#include "app/Global.h"
#include "app/Root.h"
#include "enemies/large/LargeModels.h"
#include "enemies/large/WholeHull.h"
#include "player/MachineGunBullet.h"
#include "world/BattleHost.h"

namespace qv {
namespace {

constexpr int LAST_EASY_DAY = 80;
constexpr int LATE_EXTRA_HEALTH = 10;
constexpr double FREEZE_MARGIN = 70;
constexpr LeadProgram::Step DIVE{.dy = 150, .hold = 150};
constexpr int HIT_REPORT_INTERVAL = 5; // frames

// Works on a copy, so the shared model keeps its own health: level 80 flies it unchanged, level 81
// with 10 more.
LargeAircraft::Model todaysModel() {
    LargeAircraft::Model model = largeModels::AIRLINER;
    if (global.level > LAST_EASY_DAY)
        model.totalHealth += LATE_EXTRA_HEALTH;
    return model;
}

} // namespace

Airliner::Airliner(int trunksNum)
    : aircraft(*this, todaysModel(), WholeHull::airliner(), 1, 3 * trunksNum + 1), leadProgram(DIVE) {}

void Airliner::onAddedToStage() {
    aircraft.start();
    startFrames<&Airliner::fly>();
    subscribe<&Airliner::onMCMoved>(MC_MOVED);
    subscribe<&Airliner::onBulletMoved>(ENEMY_BULLET_MOVED);
    subscribe<&Airliner::onGameOver>(GAME_OVER);
}

void Airliner::fly() {
    // A group of one, so its position serves as both corners of the box.
    aircraft.freeze = EdgeFreeze::of(position(), position(), {FREEZE_MARGIN, FREEZE_MARGIN});
    aircraft.advance();
    aircraft.leadPointY += leadProgram.advance();
    aircraft.steerToLead();
    aircraft.trailSmokeIfDamaged();
    send(AIRLINER_MOVED, position());
    ++hitCnt;
    aircraft.hideRingFlash();
    aircraft.reportEngines();
}

// Off the screen, where the player cannot defend it, it is safe.
void Airliner::onBulletMoved(const BulletMovedData& bullet, Delivery& delivery) {
    const std::optional<Point> point = aircraft.freeze.isFrozen() ? std::nullopt : aircraft.hitBy(bullet);
    if (!point)
        return;
    aircraft.takeHit(1, *point);
    if (aircraft.isDestroyed())
        die();
    reportHit(*point, bullet.heading);
    MachineGunBullet::claim(delivery);
}

// The health is already taken; only the event and the sound wait for five frames since the last
// report. A hit after three frames is silent and leaves the count running.
void Airliner::reportHit(Point point, double bulletRot) {
    if (hitCnt < HIT_REPORT_INTERVAL)
        return;
    hitCnt = 0;
    send(MACHINE_GUN_HIT, {.point = point, .heading = bulletRot});
    Root::sounds->playANESound(Effect::PlayerHit);
}

// The frames are stopped before the fall is started, or the fall would stop too.
void Airliner::die() {
    stopAllFrames();
    startFrames<&Airliner::fall>();
    unsubscribe(ENEMY_BULLET_MOVED);
    send(AIRLINER_MOVED, AIRLINER_GONE);
    aircraft.beginFall();
    if (BattleHost* battle = battleOf(*this))
        battle->gameOver(BattleResult::AirlinerLost, 0);
}

} // namespace qv
