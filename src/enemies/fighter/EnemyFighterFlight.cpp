/*
 * Flies the fighter for one frame and settles whether it may fire. It turns and moves first, then
 * measures the way to the lead point, and from that the pilot chooses the turn for the next frame.
 * Firing is split in two: fly sets isFireON, and the burst leaves when the world's shift arrives.
 * The follow methods move the lead point between frames, which changes both the chase and the
 * right to fire.
 */
#include "enemies/fighter/EnemyFighter.h"

#include "app/Root.h"
#include "display/Stage.h"
#include "enemies/fighter/FighterGun.h"

namespace qv {
namespace {

constexpr double JET_POD_BOOST = 1;
constexpr double DIVE_SPEED_GAIN = 0.5; // for each radian that the nose is turned from straight up
constexpr double FIRE_CONE = 0.5;       // radians to either side of the bearing

// Squared distances from the lead point.
constexpr double FIRE_RANGE = 50000;
constexpr double EARSHOT = 70000;

constexpr double SMOKE_SCALE = 0.2;
constexpr double SMOKE_GROWTH = 0.025;
constexpr double JET_SMOKE_GROWTH = 0.04;

} // namespace

void EnemyFighter::fly() {
    turn();
    parts.showBank(frameArr.stepToward(FULL_BANK * rotSign, type.k0));
    advance();
    const Pursuit pursuit(position(), lead);
    // Drawn before steer, which needs it, and kept for the smoke, the burst and any hit before the
    // next frame.
    rnd = random01();
    pilot.steer(pursuit.turnFrom(rotation), rnd);
    distFromLead = distanceSquared(position(), lead);
    reportEnginesInEarshot();
    decideToFire(pursuit.bearing);
    trailSmokeIfDamaged();
    streakWingtips();
    reportEdgeArrow();
    // Comes last, so that marks made since the previous frame have been drawn once.
    hideHitMarks();
}

void EnemyFighter::turn() {
    // Uses the rotation from before this frame's turn. Fighter0 at 2 radians flies at 2.1 + 0.5 *
    // 2 = 3.1, or 4.1 with a jet pod.
    speed = type.maxSpeed + (options.isJetEngine ? JET_POD_BOOST : 0) + DIVE_SPEED_GAIN * std::abs(rotation);
    rotation += pilot.turn();
    healthRing->keepUpright();
}

void EnemyFighter::advance() {
    heading = Heading(rotation);
    moveBy(heading.ahead(speed));
    // The wings' reach depends on the bank, so the shape that bullets are tested against narrows
    // and widens with the roll.
    const int frame = rollFrame(frameArr.value());
    airframe.placeBody(position(), heading, shape.bodyTopLength, shape.bodyBottomLength);
    airframe.placeWing(position(), heading, shape.yWingDist, wingSpans.left[frame], wingSpans.right[frame]);
}

void EnemyFighter::reportEnginesInEarshot() const {
    // The distance is squared: 70000 is about 265 units.
    if (distFromLead >= EARSHOT)
        return;
    reportEngine();
    if (options.isJetEngine)
        Root::sounds->setEnemyJetFighterEngineVolume(distFromLead);
}

void EnemyFighter::reportEngine() const {
    if (type.isJet())
        Root::sounds->setEnemyJetFighterEngineVolume(distFromLead);
    else
        Root::sounds->setEnemyFighterEngineVolume(distFromLead);
}

void EnemyFighter::decideToFire(double bearing) {
    isFireON = false;
    if (!isArmed || ++machineGunFrCounter < type.fireInterval)
        return;
    // The count restarts even if the shot is then refused, so a missed chance costs a whole
    // interval, 9 frames for Fighter0.
    machineGunFrCounter = 0;
    const bool isAimed = bearing - FIRE_CONE < rotation && rotation < bearing + FIRE_CONE;
    // A lead with x at 0 is the default one, the player. Any other lead, such as a group's centre,
    // is merely followed, unless it is the airliner.
    const bool isLeadATarget = lead.x == 0 || airlinerAimed;
    isFireON = !pilot.isDefending() && isAimed && distFromLead < FIRE_RANGE && isLeadATarget;
}

void EnemyFighter::trailSmokeIfDamaged() {
    // An undamaged fighter returns before the counter moves. Fighter7 smokes on each frame, the
    // others on every second one.
    if (health == type.totalHealth || ++smokeCounter < (options.kind == EnemyKind::Fighter7 ? 1 : 2))
        return;
    smokeCounter = 0;
    send(SMOKE_EMITTED, {.point = position(),
                         .shade = type.isJet() ? 0.4 * kHealth + 0.6 : kHealth,
                         .rnd = rnd,
                         .scale = SMOKE_SCALE,
                         .growth = type.isJet() ? JET_SMOKE_GROWTH : SMOKE_GROWTH,
                         .drift = {}});
}

void EnemyFighter::streakWingtips() {
    // The step stands first in the condition so that the trigger sees each frame's bank, even when
    // no streak is drawn.
    if (streaks.step(frameArr.value(), rotSign) == StreakTrigger::Phase::Idle || pilot.isOffScreen ||
        type.isJet())
        return;
    send(TRAIL_EMITTED, {rotation, airframe.wing->from});
    send(TRAIL_EMITTED, {rotation, airframe.wing->to});
}

void EnemyFighter::reportEdgeArrow() {
    if (!isArrowsOff)
        pilot.isOffScreen = arrow.track({.margin = static_cast<double>(shape.distFromBounds)}, rotation);
}

// The burst waits for the world's shift, so that its bullets leave from where the fighter is drawn.
void EnemyFighter::followWorld(const MCMovedData& shift) {
    moveBy(shift);
    // The flag stays set until the next decideToFire, so one burst per frame relies on one shift
    // per frame.
    if (isFireON && !isGameOver)
        fireBurst();
}

void EnemyFighter::fireBurst() {
    pilot.noteBurst();
    for (const FighterGun& gun : fighterGunsOf(options.kind))
        send(MACHINE_GUN_FIRED, {.heading = rotation,
                                 .muzzle = position() + heading.right(gun.offsetAt(frameArr.value())),
                                 .sin = heading.sin,
                                 .cos = heading.cos,
                                 .rnd = rnd,
                                 .extraDistance = type.muzzleOffset,
                                 .gunExtraDistance = gun.extraDistance});
    Root::sounds->startEnemyMachineGunFire(rnd);
}

void EnemyFighter::followGroup(const CenterData& centre) {
    // Once the arrow is gone the fighter is in sight, and it turns on the player.
    lead = arrow.isShown() ? centre : Point{};
}

void EnemyFighter::followAirliner(const CenterData& airliner) {
    lead = airliner;
    airlinerAimed = airliner != AIRLINER_GONE;
    if (!airlinerAimed) {
        isArrowsOff = true;
        arrow.hide();
    }
}

} // namespace qv
