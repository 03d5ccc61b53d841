#include "player/MC.h"

#include "app/Global.h"
#include "player/MachineGunBullet.h"
#include "world/BattleHost.h"

namespace qv {
namespace {

constexpr HitGates GATES{.tip = 5000, .path = 1000};
constexpr int FRAMES_BETWEEN_HIT_REPORTS = 5;
constexpr int SHARDS = 7;
constexpr double HEALTH_CRATE_BELOW = 0.5;
constexpr int HEARTS = 10;
constexpr int FRAMES_BETWEEN_HEARTS = 4;

// The outline's corners, from the aircraft's centre.
constexpr double OUTLINE_WING_Y = -14;
constexpr double OUTLINE_TAIL_Y = 17;

// The world coasts down to this share of its speed at the death.
constexpr double WRECK_SPEED_SHARE = 0.04;
constexpr double COASTING_K = 0.05;

// Frames of the blast.
constexpr int ENGINE_OUT_FRAME = 15;
constexpr int BREAK_UP_FRAME = 22;

// A point all but on the edge is not.
bool isInsideEdge(Point point, Point a, Point b) {
    return whole(point.x * (b.y - a.y) + point.y * (a.x - b.x) + a.y * b.x - a.x * b.y) < 0;
}

} // namespace

void MC::testBullet(const BulletMovedData& bullet, Delivery& delivery) {
    if (const std::optional<Point> point = airframe.hitBy(bullet, position(), GATES)) {
        hitByBullet(*point, bullet);
        MachineGunBullet::claim(delivery);
    }
}

void MC::placeOutline() {
    const Heading heading(rotation);
    const int frame = body->currentFrame();
    points04XYArr = {airframe.body.from, heading.turn({wingLengthArr.right[frame], OUTLINE_WING_Y}),
                     heading.turn({tailLengthArr.right[frame], OUTLINE_TAIL_Y}),
                     heading.turn({tailLengthArr.left[frame], OUTLINE_TAIL_Y}),
                     heading.turn({wingLengthArr.left[frame], OUTLINE_WING_Y})};
}

void MC::testMine(const ParachuteBombMovedData& mine, Delivery& delivery) {
    for (std::size_t i = 0; i < points04XYArr.size(); ++i)
        if (!isInsideEdge(mine, points04XYArr[i], points04XYArr[(i + 1) % points04XYArr.size()]))
            return;
    hitByBlast();
    battleOf(*this)->flyMinesApart(&delivery.sender());
}

void MC::selfDestruction() {
    blowUpAtOnce(FailReason::SelfDestroyed);
    if (options.isParachuteBombs)
        battleOf(*this)->flyMinesApart(nullptr);
}

void MC::hitByBullet(Point point, const BulletMovedData& bullet) {
    loseHealth(isDestructable ? bullet.damage : 0);
    const Point localPoint = Heading(-rotation).turn(point - position());
    flashes.showHit(localPoint, rnd);
    if (health == 0) {
        die(FailReason::DestroyedByMachineGun);
    } else {
        bulletMark->show(localPoint, bullet.heading);
        if (kHealth() < HEALTH_CRATE_BELOW && global.boostersHeartsNum == 0)
            dropHealthCrate();
    }
    if (hitCnt >= FRAMES_BETWEEN_HIT_REPORTS) {
        hitCnt = 0;
        send(MACHINE_GUN_HIT, {.point = point, .heading = bullet.heading, .shards = SHARDS});
        Root::sounds->playANESound(Effect::PlayerHit);
    }
}

void MC::blowUpAtOnce(FailReason reason) {
    if (health == 0)
        return;
    loseHealth(health);
    die(reason);
    blast.startAtOnce();
}

void MC::loseHealth(int damage) {
    smoke1->visible = true;
    health = std::max(0, health - damage);
    healthRing->showHit(kHealth());
}

void MC::hideHitMarks() {
    healthRing->hideFlash();
    bulletMark->visible = false;
}

void MC::dropHealthCrate() {
    global.boostersHeartsNum = 1;
    send(BOOSTER_DROPPED, {.point = position(), .sign = rnd > 0.5 ? 1 : -1, .type = BoosterType::Health});
}

void MC::onBoosterPicked(const PickedData& picked) {
    if (picked.type != BoosterType::Health)
        return;
    Root::sounds->playANESound(Effect::ExtraLife);
    isDestructable = false;
    health = model.healthLim;
    healthRing->circle().init(1);
    smoke0->setScale(0);
    smoke1->visible = false;
    heartsDue = HEARTS;
    heartsFrCnt = 0;
}

void MC::dropHearts() {
    if (heartsDue == 0 || ++heartsFrCnt < FRAMES_BETWEEN_HEARTS)
        return;
    heartsFrCnt = 0;
    --heartsDue;
    send(HEART_DROPPED, position());
}

void MC::die(FailReason reason) {
    wreckVelocity = flight.worldVelocity();
    stopVelocity = wreckVelocity * WRECK_SPEED_SHARE;
    stopFrames<&MC::fly>();
    startFrames<&MC::blowUp>();
    hideHitMarks();

    BattleHost& battle = *battleOf(*this);
    battle.gameOver(BattleResult::AircraftLost, 0);
    Root::sounds->playANESound(Effect::PreExplosion);
    Root::instance().prepareProgressionData(ProgressionStatus::Fail, reason, battle.getTimeOnLevel());
}

void MC::blowUp() {
    wreckVelocity = wreckVelocity + (stopVelocity - wreckVelocity) * COASTING_K;
    send(MC_MOVED, wreckVelocity);

    blast.playAirframePrelude(flashes);
    const int frame = blast.step();
    if (frame == ENGINE_OUT_FRAME) {
        Root::sounds->muteMCEngine();
    } else if (frame == BREAK_UP_FRAME) {
        for (Node* part :
             std::array<Node*, 5>{body.get(), wing.get(), nose.get(), smoke0.get(), smoke1.get()})
            if (part)
                part->dispose();
        if (jets)
            jets->removeFromAircraft();
    } else if (frame == blast.lastFrame()) {
        Root::sounds->playANESound(Effect::WreckWhistle);
    }
}

} // namespace qv
