/*
 * Flies a pooled homing rocket from launch to blast. Its frame step runs the launch cues, turns
 * and moves it, and works out the next turn, while world movement separately shifts it and
 * triggers the announcement of its place. A bullet hit or a call to explode swaps the flight step
 * for the blast step. The ends of a flight meet in onRemovedFromStage, which silences the engine
 * and frees the rocket.
 */
#include "player/Rocket.h"

#include "app/Global.h"
#include "player/MachineGunBullet.h"

namespace qv {
namespace {

// Flight frames.
constexpr int LAUNCH_SOUND_FRAME = 7;
// Up to this frame the rocket does not announce its place, so it passes its launcher's
// surroundings unnoticed by listeners.
constexpr int LAST_HARMLESS_FRAME = 20;
constexpr int IGNITION_FRAME = 22;
constexpr int VULNERABLE_FRAME = 30;
constexpr int FRAMES_BETWEEN_SAMPLES = 10;

constexpr double MAX_SPEED = 7;
constexpr double ACCELERATION = 0.1;
constexpr double TURN_RATE = 0.1;
constexpr double HALF_LENGTH = 14;
constexpr double SCREEN_MARGIN = 20;
constexpr double EARSHOT_SQUARED = 70000;
constexpr HitGates GATES{.tip = 5000, .path = 900, .isOriginAMiss = false}; // any crossing hits it

constexpr BlastStyle BLAST{.shakeFrame = 5, .shakeAmplitude = 0.8, .depth = ExplosionCircles::Depth::Player};
constexpr int ENGINE_OUT_FRAME = 13; // of the blast

} // namespace

Rocket::Rocket()
    : body(addCentred<MovieClip>({}, Root::assetsLevels->textures("rocket_"))),
      circle(addCentred<Image>({}, Root::assetsLevels->texture("rocketCircle_x3"))),
      jetStream(addCentred<JetStream>({0, 25}, AssetSet::Levels)), blast(*this, BLAST) {
    jetStream->pause();
    flashes.build(*this, 1, MachineGunFlash::Style::Player);
}

// The object is reused, so what an earlier flight changed in looks, counters and flags is set back
// here, and the subscriptions are made again.
void Rocket::init(const FiredData& launch) {
    body->setFrame(15);
    body->play();
    body->visible = true;
    jetStream->play();
    jetStream->visible = false;
    circle->alpha = 1;
    circle->setScale(0.5);
    circle->visible = true;
    blast.reset();

    rotation = launch.heading;
    moveTo(launch.muzzle);
    speed = launch.rocketSpeed * 0.5;
    turn = {.sign = 1};
    lead = {};
    displSpeed = 10;
    frCnt = frCntOldCoords = 0;
    isDangerForZeppelin = isCoasting = isDeletedEnemy = false;

    subscribe<&Rocket::followWorld>(MC_MOVED);
    subscribe<&Rocket::testBullet>(ENEMY_BULLET_MOVED);
    subscribe<&Rocket::aimAt>(TOUCH_TARGET_MOVED);
    subscribe<&Rocket::coast>(GAME_OVER);
    subscribe<&Rocket::coast>(GAME_OVER0);
    startFrames<&Rocket::fly>();
    Root::sounds->addEnemy(EngineKind::Jet);
}

void Rocket::explode() {
    // The flight step no longer raises the counter, so zero keeps it below the thresholds: the
    // rocket stops announcing itself and ignores bullets while it blows up.
    frCnt = 0;
    blast.skipToShake();
    startBlast({});
}

Rocket& Rocket::of(const Delivery& announcement) {
    return dynamic_cast<Rocket&>(announcement.sender());
}

Rocket& Rocket::claim(Delivery& announcement) {
    announcement.stop();
    return of(announcement);
}

void Rocket::fly() {
    runLaunchSequence();
    spreadRing();
    if (speed < MAX_SPEED)
        speed += ACCELERATION;
    if (!isCoasting)
        rotation += turn.sign * (turn.isFine ? FINE_TURN_RATE : TURN_RATE);
    samplePosition();

    const Heading heading(rotation);
    moveBy(heading.ahead(speed));
    airframe.placeBody(position(), heading, HALF_LENGTH, HALF_LENGTH);
    // Worked out after the move, from the new place and rotation, and applied in the next frame's
    // turn.
    turn = Pursuit(position(), lead).turnFrom(rotation);

    // Places are measured from the centre of the screen, and 70000 is the square of about 265
    // pixels. Farther out the volume is left as it was.
    if (const double distance = position().lengthSquared(); distance < EARSHOT_SQUARED)
        Root::sounds->setEnemyJetFighterEngineVolume(distance);
}

void Rocket::runLaunchSequence() {
    if (frCnt == LAUNCH_SOUND_FRAME)
        Root::sounds->playANESound(Effect::RocketLaunch);
    if (frCnt == IGNITION_FRAME)
        jetStream->visible = true;
    // The counter stops at 30, past both cues, so each of them comes once in a flight.
    frCnt = std::min(frCnt + 1, VULNERABLE_FRAME);
}

void Rocket::spreadRing() {
    if (!circle->visible)
        return;
    // The ring grows from 0.5 toward 1.5 and starts to fade once it has passed 1; at 0.02 a frame
    // the fade takes about 50 frames.
    approach(circle->scaleX, 1.5, 0.05);
    circle->scaleY = circle->scaleX;
    if (circle->scaleX <= 1)
        return;
    if (circle->alpha > 0)
        circle->alpha -= 0.02;
    else
        circle->visible = false;
}

void Rocket::samplePosition() {
    // The first sample falls on the 11th flight frame and the first announcement can come after
    // the 21st, so an origin left from an earlier flight is not sent.
    if (frCntOldCoords == FRAMES_BETWEEN_SAMPLES) {
        oldPosition = position();
        frCntOldCoords = 0;
    }
    ++frCntOldCoords;
}

// Beyond a side edge the rocket may still be drawn back; above or below the screen it is lost.
void Rocket::followWorld(const MCMovedData& shift) {
    moveBy(shift);
    if (std::abs(y) > global.halfStageHeight + SCREEN_MARGIN)
        removeFromParent();
    else if (std::abs(x) <= global.halfStageWidth + SCREEN_MARGIN && frCnt > LAST_HARMLESS_FRAME &&
             !isCoasting)
        send(ROCKET_MOVED, {.tip = position(), .origin = oldPosition, .heading = rotation, .damage = DAMAGE});
}

void Rocket::testBullet(const BulletMovedData& bullet, Delivery& delivery) {
    if (frCnt < VULNERABLE_FRAME || !airframe.hitBy(bullet, position(), GATES))
        return;
    // Claiming ends the bullet and stops its delivery, so one bullet cannot hit two targets.
    MachineGunBullet::claim(delivery);
    flashes.show({});
    circle->visible = false;
    unsubscribe(ENEMY_BULLET_MOVED);
    startBlast(Heading(bullet.heading).ahead(1));
}

void Rocket::startBlast(Point direction) {
    pushDirection = direction;
    stopFrames<&Rocket::fly>();
    startFrames<&Rocket::blowUp>();
}

void Rocket::blowUp() {
    moveBy(pushDirection * displSpeed);
    // A push that starts at 10 and loses a tenth each frame carries the wreck less than 100 pixels
    // in all.
    displSpeed *= 0.9;
    const int frame = blast.step();
    if (frame == ENGINE_OUT_FRAME) {
        silenceEngine();
    } else if (frame == blast.burstFrame()) {
        // From the burst on, the rocket neither drifts with the world nor announces itself, and
        // the removal is left to the blast's last frame.
        unsubscribe(MC_MOVED);
        body->visible = jetStream->visible = false;
        displSpeed = 0;
    } else if (frame == blast.lastFrame()) {
        removeFromParent();
    }
}

void Rocket::silenceEngine() {
    // Both the blast and the removal come here. The flag lets just the first of them take the
    // engine off, so each addEnemy in init is matched by one deleteEnemy.
    if (!std::exchange(isDeletedEnemy, true))
        Root::sounds->deleteEnemy(EngineKind::Jet);
}

void Rocket::onRemovedFromStage() {
    // Sent for a rocket that was lost off the screen as well as for one that blew up.
    send(MCROCKET_EXPLODED);
    body->pause();
    jetStream->pause();
    silenceEngine();
    endUse();
}

} // namespace qv
