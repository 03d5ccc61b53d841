/*
 * Keeps the minelayer waiting, with only its engines reported, until the target is reached, then
 * lets it weave about level flight and lay mines at random intervals. Its steering and mine timer
 * run inside the frame routine that takeOff() starts, so neither moves during the wait.
 */
#include "enemies/large/EnemyBomber3.h"

#include "app/Root.h"
#include "enemies/large/LargeModels.h"
#include "enemies/large/PodHull.h"

namespace qv {
namespace {

constexpr double LEVEL_ROTATION = 1.57;
constexpr double WIDEST_SWING = 0.2; // radians to either side of level

constexpr int SHORTEST_MINE_GAP = 30; // frames
constexpr int MINE_GAP_SPREAD = 30;
constexpr Point RAMP{9, 30};
constexpr Point MINE_TO_CANOPY{0, -70};

} // namespace

EnemyBomber3::EnemyBomber3(int id, int MCMachineGunCount)
    : Bomber({.id = id,
              .model = largeModels::MINELAYER,
              .hull = PodHull::minelayer(),
              .bounds = {.distFromBounds = 100, .bottomFollowsScene = false},
              .MCMachineGunCount = MCMachineGunCount}) {}

void EnemyBomber3::onAddedToStage() {
    arrow.track({}, rotation);
    Bomber::onAddedToStage();
    subscribe<&EnemyBomber3::onTargetReached>(TARGET_REACHED);
    startFrames<&EnemyBomber3::wait>();
}

// The wait must be stopped before takeOff(), which starts the flight frames.
void EnemyBomber3::onTargetReached() {
    unsubscribe(TARGET_REACHED);
    stopAllFrames();
    takeOff();
}

void EnemyBomber3::fly() {
    aircraft.advance();
    steer();
    layMines();
    aircraft.trailSmokeIfDamaged();
    reportEdgeArrow();
    aircraft.hideRingFlash();
    aircraft.reportEngines();
}

// At each limit it turns back, toward a new one on the other side of level.
void EnemyBomber3::steer() {
    Weave& weave = aircraft.weave;
    // Negative while the limit is still ahead. Turning with sign 1 toward 1.7, a heading of 1.6
    // carries on and 1.72 turns back; a draw of 0.5 then sets the limit to 1.47.
    if ((rotation - rotLim) * weave.rotSign < 0)
        return;
    weave.reverse();
    rotLim = LEVEL_ROTATION + weave.rotSign * aircraft.rnd() * WIDEST_SWING;
}

void EnemyBomber3::layMines() {
    // The count is raised after the test, so a limit of 30 lets 30 frames pass and lays on the
    // next.
    if (bombFrCounter++ < bombFrCounterLim)
        return;
    bombFrCounter = 0;
    bombFrCounterLim = SHORTEST_MINE_GAP + whole(MINE_GAP_SPREAD * aircraft.rnd());
    // The canopy offset is added in the scene, so it stays straight up however the aircraft is
    // tilted.
    send(PARACHUTE_BOMB_DROPPED, aircraft.toScene(RAMP) + MINE_TO_CANOPY);
    if (!isGameOver)
        Root::sounds->playANESound(Effect::ParachuteOpen);
}

} // namespace qv
