/*
 * Decides which bullets and rockets strike the airship and what a strike does, up to its death.
 * The two tests run as projectiles report their moves, and a strike goes through hit(), which
 * lowers the health, shows the marks, may open a gas stream and tells the launches, then ends in a
 * stuck bullet or in die(). The stuck bullets and the circle flash last until onFrame() hides
 * them.
 */
#include "enemies/zeppelin/Zeppelin.h"

#include "app/Global.h"
#include "app/Root.h"
#include "display/Stage.h"
#include "player/MachineGunBullet.h"
#include "player/Rocket.h"
#include "world/BattleHost.h"

#include <algorithm>

namespace qv {
namespace {

constexpr Point HALF_BOX{434, 97};
constexpr double FLASH_ALPHA = 0.4;
constexpr double STUCK_BULLET_LENGTH = 1; // of the picture

struct Corner {
    double radius = 0;
    double angle = 0; // counter-clockwise from the nose
};

// Clockwise from the tip of the tail.
constexpr std::array<Corner, 6> localVerticiesArr{
    {{425, 3.1415}, {163, 2.6915}, {345, 0.207}, {439, 0}, {345, 6.076}, {163, 3.5914}}};

} // namespace

void Zeppelin::buildHitMarks(int MCMachineGunCount) {
    flashes.build(*this, HitFlashes::neededAgainst(MCMachineGunCount), MachineGunFlash::Style::Fighter);
    stuckBullets.build(*this, STUCK_BULLET_LENGTH);
    healthCircleFlash = addCentred<Image>({}, Root::assetsGame->texture("healthCircleFlash_x3"));
    healthCircleFlash->alpha = FLASH_ALPHA;
    hideHitMarks();
}

void Zeppelin::testBullet(const BulletMovedData& bullet, Delivery& delivery) {
    if (!isInBox(bullet.tip) || !isInOutline(bullet.tip))
        return;
    MachineGunBullet::claim(delivery);
    hit(bullet);
    Root::sounds->playANESound(Effect::EnemyHit);
}

// A rocket that was launched over the hull passes it: only one that comes from outside can hit.
void Zeppelin::testRocket(const RocketMovedData& rocket, Delivery& delivery) {
    bool& hasBeenOutside = Rocket::of(delivery).isDangerForZeppelin;
    if (!isInBox(rocket.tip)) {
        hasBeenOutside = true;
    } else if (hasBeenOutside && isInOutline(rocket.tip)) {
        hit(rocket);
        Root::sounds->playANESound(Effect::Explosion);
        Rocket::claim(delivery).explode();
        Root::sounds->playANESound(Effect::EnemyHit);
    }
}

// The box stays upright when the ship tilts. It spares distant projectiles the outline test, and
// for rockets it also decides what counts as outside.
bool Zeppelin::isInBox(Point point) const {
    return std::abs(point.x - x) < HALF_BOX.x && std::abs(point.y - y) < HALF_BOX.y;
}

// The corners run clockwise on the screen, so a point inside gives a negative product for each
// edge, and starting from the last corner closes the outline. With the ship level, its centre
// against the edge from (-425, 0) to about (-147, -71) gives 425 * -71.
bool Zeppelin::isInOutline(Point point) const {
    const auto place = [this](const Corner& corner) {
        return position() + Heading(rotation - corner.angle).right(corner.radius);
    };
    Point from = place(localVerticiesArr.back());
    for (const Corner& corner : localVerticiesArr) {
        const Point to = place(corner);
        if (whole((point.x - from.x) * (to.y - from.y) - (point.y - from.y) * (to.x - from.x)) >= 0)
            return false;
        from = to;
    }
    return true;
}

void Zeppelin::hit(const ProjectileData& shot) {
    health = std::max(health - shot.damage, 0);
    const double kHealth = static_cast<double>(health) / variant.totalHealth;
    const Point localPoint = Heading(-rotation).turn(shot.tip - position());
    showHit(localPoint, kHealth);
    openStream(localPoint);
    // Comes before the check for death, so even a hit that kills at once can send off the first
    // wave; die() then hides the rings shown for the next.
    launches.noteHit(kHealth, angleArr.value());
    if (isAlive())
        stuckBullets.show(localPoint, shot.heading);
    else
        die();
}

void Zeppelin::showHit(Point localPoint, double kHealth) {
    if (!healthLine->parent())
        addChild(healthLine);
    healthLine->init(kHealth);

    const double rnd = random01();
    healthCircleFlash->moveTo(localPoint);
    healthCircleFlash->setScale(0.5 + 0.5 * rnd);
    healthCircleFlash->visible = true;
    addChild(healthCircleFlash); // over the streams that have opened since
    flashes.showHit(localPoint, rnd);
}

// Each tenth of the health that is lost allows one more stream.
void Zeppelin::openStream(Point localPoint) {
    // With a total of 240 a tenth is 24: the first stream needs health below 240, the second below
    // 216, the tenth below 24. One hit opens one stream at most.
    const int newStreamHealthInt = variant.totalHealth / MOST_STREAMS;
    if (streamsNum == MOST_STREAMS || health >= variant.totalHealth - streamsNum * newStreamHealthInt)
        return;
    // A refused hit leaves this stream for a later one. The count rises only on success, because
    // rollShip() moves just the streams below it.
    if (!streamsArr[streamsNum]->openAt(localPoint, angleArr.value()))
        return;
    addChild(streamsArr[streamsNum++]);
    Root::sounds->playANESound(Effect::ZeppelinStream);
}

void Zeppelin::hideHitMarks() {
    stuckBullets.hide();
    healthCircleFlash->visible = false;
}

void Zeppelin::die() {
    ++global.defeatedEnemiesCnt;
    Root::sounds->playEventSound(EventSound::ZeppelinDown);
    arrow.hide();
    hideHitMarks();
    startFall();
    if (BattleHost* battle = battleOf(*this))
        battle->decCurrentEnemyHealth(true);
    // The wreck must take no more hits, or die() would run and count it again.
    unsubscribe(MC_BULLET_MOVED);
    unsubscribe(ROCKET_MOVED);
    launches.hideTimers();
}

} // namespace qv
