/*
 * Turns bullets and rockets that reach the fighter into lost health, then into its death. Both
 * tests end in hit, which takes the health, tells the rest of the battle and either marks the spot
 * or calls die. From there blowUp replaces fly as the frame handler and walks through the blast
 * until the fighter is disposed of.
 */
#include "enemies/fighter/EnemyFighter.h"

#include "app/Global.h"
#include "app/Root.h"
#include "player/MachineGunBullet.h"
#include "player/Rocket.h"
#include "world/BattleHost.h"

#include <algorithm>

namespace qv {
namespace {

constexpr HitGates GATES{.tip = 5000, .path = 1000};
constexpr double ROCKET_REACH = 300; // squared
constexpr int ROCKET_DAMAGE = 100;   // more than any fighter survives
constexpr int PARTS_GONE_FRAME = 22; // of the blast

} // namespace

void EnemyFighter::testBullet(const BulletMovedData& bullet, Delivery& delivery) {
    const std::optional<Point> point = airframe.hitBy(bullet, position(), GATES);
    if (!point)
        return;
    // The mark stays until the end of the next fly, so a second bullet in the same frame does not
    // break off again, which would turn the sign back.
    if (!stuckBullets.isShown())
        pilot.breakOff(rnd);
    hitDataArr.point = *point;
    hitDataArr.heading = bullet.heading;
    // Turning the offset by the opposite of the rotation brings the point into the fighter's own
    // axes.
    hit(bullet.damage, Heading(-rotation).turn(*point - position()), bullet.heading);
    MachineGunBullet::claim(delivery);
}

void EnemyFighter::testRocket(const RocketMovedData& rocket, Delivery& delivery) {
    if (distanceSquared(rocket.tip, position()) >= ROCKET_REACH)
        return;
    hit(ROCKET_DAMAGE, {}, rocket.heading);
    Rocket::claim(delivery).removeFromParent();
}

void EnemyFighter::hit(int damage, Point localPoint, double shotHeading) {
    // Health stops at 0: a rocket's 100 against 8 left takes 8, and the share sent counts those 8.
    const int healthLost = std::min(damage, health);
    health -= healthLost;
    hitDataArr.healthLost = static_cast<double>(healthLost) / type.totalHealth;
    send(MACHINE_GUN_HIT, hitDataArr);

    kHealth = healthLeft();
    healthRing->showHit(kHealth);
    flashes.showHit(localPoint, rnd);
    if (isAlive())
        stuckBullets.show(localPoint, shotHeading);
    else
        die();
    Root::sounds->playANESound(Effect::EnemyHit);
}

void EnemyFighter::hideHitMarks() {
    healthRing->hideFlash();
    stuckBullets.hide();
}

// MC_MOVED stays subscribed, so the wreck still shifts with the world; with isFireON cleared,
// followWorld fires nothing.
void EnemyFighter::die() {
    saveRow();
    ++global.defeatedEnemiesCnt;
    isFireON = false;
    arrow.hide();
    parts.stopTurret();
    stopFrames<&EnemyFighter::fly>();
    startFrames<&EnemyFighter::blowUp>();
    unsubscribe(MC_BULLET_MOVED);
    unsubscribe(ROCKET_MOVED);
    hideHitMarks();
    if (BattleHost* battle = battleOf(*this); battle && isZeppelinLevel)
        battle->decCurrentEnemyHealth(false);
    Root::sounds->playANESound(Effect::PreExplosion);
}

void EnemyFighter::blowUp() {
    moveBy(heading.ahead(speed));
    blast.playAirframePrelude(flashes);
    const int frame = blast.step();
    // The engine is still heard during the prelude, at the distance that the last fly measured.
    if (frame < Blast::PRELUDE_FRAMES) {
        reportEngine();
    } else if (frame == Blast::PRELUDE_FRAMES) {
        withdrawEngines();
    } else if (frame == PARTS_GONE_FRAME) {
        parts.remove();
    } else if (frame == blast.burstFrame()) {
        speed = 0;
        dropCrates();
        unsubscribe(MC_MOVED);
    } else if (frame == blast.lastFrame()) {
        dispose();
    }
}

// Undoes the engine entries made by the constructor and onAddedToStage, so the conditions must
// match theirs.
void EnemyFighter::withdrawEngines() const {
    Root::sounds->deleteEnemy(type.engine);
    if (options.isJetEngine)
        Root::sounds->deleteEnemy(EngineKind::Jet);
}

void EnemyFighter::dropCrates() {
    if (boostersNum > 0)
        Root::sounds->playANESound(Effect::ParachuteOpen);
    // The signs alternate: three crates get 1, -1 and 1.
    for (int i = 0; i < boostersNum; ++i)
        send(BOOSTER_DROPPED,
             {.point = position(), .money = global.boosterPrice, .sign = i % 2 == 0 ? 1 : -1});
}

} // namespace qv
