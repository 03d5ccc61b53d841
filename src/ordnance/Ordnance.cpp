/*
 * Carries a target from its first hit to its removal. The watch calls subscribe it to projectiles;
 * a bullet or rocket that strikes is claimed, both subscriptions end, and onHit lets the subclass
 * start its blast, which it advances through playBlast. A reused target needs restore first and
 * then its subscriptions again.
 */
#include "ordnance/Ordnance.h"

#include "player/MachineGunBullet.h"
#include "player/Rocket.h"

namespace qv {

Ordnance::Ordnance(const Traits& ordnanceTraits)
    : hull(add<Node>()), blast(*this, ordnanceTraits.blast), traits(ordnanceTraits) {
    // One flash is enough, because one hit is all it takes.
    flashes.build(*this, 1, MachineGunFlash::Style::Bomber);
}

void Ordnance::restore() {
    isHit = false;
    hull->visible = true;
    blast.reset();
}

void Ordnance::watchForBullets() {
    subscribe<&Ordnance::onBulletMoved>(MC_BULLET_MOVED);
}

void Ordnance::watchForRockets() {
    subscribe<&Ordnance::onRocketMoved>(ROCKET_MOVED);
}

void Ordnance::showFlash(Point point) {
    flashes.show({.point = point, .scale = traits.flashScale});
}

int Ordnance::playBlast() {
    const int frame = blast.step();
    if (frame == blast.burstFrame()) {
        hull->visible = false;
        // The scroll stops here, but a subclass that moves itself has to stop its own motion at
        // this frame.
        unsubscribe(MC_MOVED);
    } else if (frame == blast.lastFrame()) {
        removeFromParent();
    }
    return frame;
}

void Ordnance::onBulletMoved(const BulletMovedData& bullet, Delivery& delivery) {
    const std::optional<Point> point = airframe.hitBy(bullet, position(), traits.bulletGates);
    if (!point || !takesBullets())
        return;
    // Turning the offset back by the rotation gives the point in the target's own frame, where the
    // flash is placed.
    const Hit hit{Heading(-rotation).turn(*point - position()), bullet.heading};
    MachineGunBullet::claim(delivery);
    takeHit(hit);
}

// The reach is squared: 200 means about 14 px from the centre.
void Ordnance::onRocketMoved(const RocketMovedData& rocket, Delivery& delivery) {
    if (distanceSquared(rocket.tip, position()) >= traits.rocketReach)
        return;
    const Hit hit{.heading = rocket.heading};
    Rocket::claim(delivery).removeFromParent(); // without a blast of its own
    takeHit(hit);
}

void Ordnance::takeHit(const Hit& hit) {
    isHit = true;
    // Unsubscribing comes before onHit, so no second projectile can restart the blast.
    unsubscribe(MC_BULLET_MOVED);
    unsubscribe(ROCKET_MOVED);
    onHit(hit);
}

} // namespace qv
