/*
 * Flies a pooled bullet in a straight line and announces its place after each step, on one of two
 * events picked by the side that fired. It ends when it leaves the screen or when a listener
 * claims it during an announcement, and both ways return it to the pool.
 */
#include "player/MachineGunBullet.h"

#include "app/Global.h"

namespace qv {
namespace {

constexpr double SPEED = 45;

} // namespace

MachineGunBullet::MachineGunBullet() : body(add<Tracer>(AssetSet::Levels)) {
    body->visible = true;
    visible = false;
}

void MachineGunBullet::init(const FiredData& shot) {
    // With rnd at 0.5 and no extras, the bullet starts 85 pixels from the muzzle with a tracer 40
    // long.
    const double distance = 70 + 30 * shot.rnd + shot.extraDistance + shot.gunExtraDistance;
    body->setHeight(30 + 20 * shot.rnd);
    forward = {shot.sin, -shot.cos};
    moveTo(shot.muzzle + forward * distance);
    rotation = shot.heading;
    eventName = shot.owner == Side::Player ? &MC_BULLET_MOVED : &ENEMY_BULLET_MOVED;
    movedDataArr = {.tip = position(), .origin = shot.muzzle, .heading = rotation, .damage = shot.damage};
    startFrames<&MachineGunBullet::fly>();
    // Shown before the first announcement, because a listener may end the bullet there and hide it
    // again.
    visible = true;
    announce();
}

void MachineGunBullet::pushToMachineGunBulletsArr() {
    returnToPool();
    stopAllFrames();
    visible = false;
}

void MachineGunBullet::claim(Delivery& announcement) {
    dynamic_cast<MachineGunBullet&>(announcement.sender()).pushToMachineGunBulletsArr();
    announcement.stop();
}

void MachineGunBullet::fly() {
    moveBy(forward * SPEED);
    announce();
}

void MachineGunBullet::announce() {
    if (std::abs(x) > global.halfStageWidth + SPEED || std::abs(y) > global.halfStageHeight + SPEED) {
        pushToMachineGunBulletsArr();
        return;
    }
    movedDataArr.tip = position();
    send(*eventName, movedDataArr);
}

} // namespace qv
