/*
 * Drops a bomb that tumbles on frames and is tested against the ground on each world movement.
 * Bullets pass through it for the first frames, though rockets do not. A hit takes it off the
 * battle's nuclear count and starts the blast, while reaching the ground whole sends the nuclear
 * explosion.
 */
#include "ordnance/NuclearBomb.h"

#include "app/Global.h"
#include "app/Root.h"
#include "world/BattleHost.h"

namespace qv {
namespace {

constexpr double HALF_LENGTH = 20;
constexpr double HALF_SPAN = 10;
constexpr double GROUND_DEPTH = 30; // px below the bottom edge
// So that the burst that brings a bomber down does not take its bomb as well.
constexpr int BULLETPROOF_FRAMES = 7;

} // namespace

NuclearBomb::NuclearBomb()
    : Ordnance({.blast = {.shakeFrame = 3, .yieldsToNuclear = true},
                .bulletGates = {.tip = 5000, .path = 900},
                .rocketReach = 300}) {
    hull->addCentred<Image>({}, Root::assetsGame->texture("nuclearBomb_x3"));
    wings = hull->addCentred<MovieClip>({0, 17}, Root::assetsGame->textures("nuclearBombWings_"), 30);
}

void NuclearBomb::init(const NuclearBombDropData& drop) {
    restore();
    moveTo(drop.point);
    rotation = drop.rotation;
    // From 1 px a frame, growing by 2 percent, the fall takes about 70 frames to reach its limit
    // of 4.
    freeFall = {.velocity = {drop.velocity.x, 1}, .maxYSpeed = 4};
    rotSpeed = 0.005;
    frCnt = 0;
    isDestructed = false;
    wings->setFrame(drop.wingsFrame);
    wings->play();

    subscribe<&NuclearBomb::onWorldMoved>(MC_MOVED);
    watchForBullets();
    watchForRockets();
    startFrames<&NuclearBomb::fall>();
}

void NuclearBomb::fall() {
    if (frCnt < BULLETPROOF_FRAMES)
        ++frCnt;
    tumble();
    placeAirframe();
}

void NuclearBomb::placeAirframe() {
    const Heading heading(rotation);
    airframe.placeBody(position(), heading, HALF_LENGTH, HALF_LENGTH);
    airframe.placeWing(position(), heading, 0, -HALF_SPAN, HALF_SPAN);
}

void NuclearBomb::tumble() {
    rotation += rotSpeed;
    // The decay keeps the whole tumble under 1 radian, since 0.005 / (1 - 0.995) is 1.
    rotSpeed *= 0.995;
    moveBy(freeFall.step());
}

void NuclearBomb::onWorldMoved(Point shift) {
    moveBy(shift);
    // The airframe follows the scroll as well as the fall, so a projectile tested between frames
    // meets the bomb where it is.
    placeAirframe();
    // A bomb already hit may sink past the edge during its blast without setting off the
    // explosion.
    if (isDestructed || y <= global.halfStageHeight + GROUND_DEPTH)
        return;
    send(NUCLEAR_EXPLODED);
    removeFromParent();
}

bool NuclearBomb::takesBullets() const {
    return frCnt == BULLETPROOF_FRAMES;
}

void NuclearBomb::onHit(const Hit& hit) {
    isDestructed = true;
    battleOf(*this)->nuclearsIncDec(-1);
    showFlash(hit.point);
    stopAllFrames();
    startFrames<&NuclearBomb::blowUp>();
}

void NuclearBomb::blowUp() {
    // The hull is hidden at the burst, so from then on the fireballs stay where they are.
    if (hull->visible)
        tumble();
    playBlast();
}

void NuclearBomb::onRemovedFromStage() {
    wings->pause();
    Ordnance::onRemovedFromStage();
}

} // namespace qv
