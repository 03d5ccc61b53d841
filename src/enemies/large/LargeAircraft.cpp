/*
 * Flies one large aircraft for its owner node, from entry through damage to the fall. In flight,
 * advance turns and moves the owner, shows the bank and places the hit shapes; steering, smoke and
 * engine sound then work from the state it leaves. A hit lowers the health, from which the ring
 * and the smoke's shade follow. beginFall must come before fall, since it creates the spin that
 * fall uses.
 */
#include "enemies/large/LargeAircraft.h"

#include "app/Root.h"
#include "display/Stage.h"

namespace qv {
namespace {

constexpr double SPEED_PER_RADIAN = 0.5; // the lower the nose, the faster
constexpr double LEAD_DISTANCE = 50;     // px to the right

constexpr int SMOKE_INTERVAL = 2; // frames
constexpr double WRECK_SMOKE_SCALE = 0.4;
constexpr double WRECK_SMOKE_GROWTH = 0.04;

// Squared distances for the engine sound: in flight it is always heard, in the fall it dies away.
constexpr double FARTHEST_IN_FLIGHT = 120000;
constexpr double FARTHEST_IN_FALL = 180000;
constexpr double FADE_PER_FRAME = 1.1;

} // namespace

// The model member is declared before health, so the health can be worked out from it here: 30 at
// a fraction of 0.5 gives 15. Children are added from the bottom up: flash disc, ring, hull, then
// the hit sparks.
LargeAircraft::LargeAircraft(Node& node, const Model& aircraftModel, const Ref<Hull>& aircraftHull,
                             double kHealth, int flashCount)
    : weave(aircraftModel.handling, aircraftModel.start), owner(&node), model(aircraftModel),
      hull(aircraftHull), health(whole(model.totalHealth * kHealth)) {
    const Gauge& gauge = model.gauge;
    healthCircleFlash =
        owner->addCentred<Image>({0, gauge.y}, Root::assetsGame->texture("healthCircleBomberFlash_x3"));
    healthCircleFlash->scaleX = gauge.flashScale.x;
    healthCircleFlash->scaleY = gauge.flashScale.y;
    healthCircleFlash->alpha = gauge.flashAlpha;
    hideRingFlash();

    healthCircle = owner->add<HealthCircleBomber>(gauge.type, healthFraction());
    healthCircle->y = gauge.y;

    owner->addChild(hull);
    hull->showBank(weave.exactFrame());
    flashes.build(*owner, flashCount, MachineGunFlash::Style::Bomber);
    shadeSmoke(kHealth);
}

void LargeAircraft::start() {
    // Needs the owner's final position, or the first steering would aim at the wrong height.
    leadPointY = owner->y;
    Root::sounds->addEnemy(EngineKind::Heavy);
}

void LargeAircraft::followWorld(Point shift) {
    const Point taken = freeze.worldShift(shift);
    owner->moveBy(taken);
    // The lead height scrolls by what the owner really moved, so scrolling alone never changes the
    // steering.
    leadPointY += taken.y;
}

void LargeAircraft::advance() {
    // Uses the rotation before this frame's turn. At 0.4 radians off vertical the aircraft gains
    // 0.2 px a frame.
    speed = model.maxSpeed + SPEED_PER_RADIAN * std::abs(owner->rotation);
    owner->rotation += weave.turn();
    // Cancels the owner's rotation, which keeps the ring upright.
    healthCircle->rotation = -owner->rotation;

    if (weave.bank() == 0 && model.isJumpy)
        weave.reverse();
    hull->showBank(weave.exactFrame());

    // Taken after the turn and before the move, because velocity() reads it.
    heading = Heading(owner->rotation);
    owner->moveBy(freeze.ownMotion(velocity()));

    const Outline& outline = model.outline;
    // The span is that of the bank last shown, so showBank has to run first.
    const Hull::Span span = hull->wingSpan();
    airframe.placeBody(owner->position(), heading, outline.bodyTopLength, outline.bodyBottomLength);
    airframe.placeWing(owner->position(), heading, outline.yWingDist, span.left, span.right);

    // One draw serves the whole frame: steering, smoke and hit sparks share it.
    frameRnd = random01();
}

void LargeAircraft::steerToLead() {
    weave.steer(owner->rotation, {LEAD_DISTANCE, leadPointY - owner->y}, frameRnd);
}

void LargeAircraft::trailSmokeIfDamaged() {
    // While the health is full the smoke counter is not even advanced, as the second test is
    // skipped.
    if (health < model.totalHealth && isSmokeDue())
        emitSmoke(frameRnd);
}

void LargeAircraft::reportEngines() {
    distFromCenter = std::min(owner->position().lengthSquared(), FARTHEST_IN_FLIGHT);
    Root::sounds->setEnemyBomberEngineVolume(distFromCenter);
}

std::optional<Point> LargeAircraft::hitBy(const ProjectileData& projectile) const {
    return airframe.hitBy(projectile, owner->position(), {.path = model.outline.thisRadius1Pow2});
}

double LargeAircraft::takeHit(int damage, Point point) {
    if (model.isJumpy)
        weave.reverse();
    // Capped so that health stops at exactly 0, which isDestroyed tests for. With 5 of 30 left, a
    // hit of 8 takes 5 and returns 0.17.
    const int lost = std::min(damage, health);
    health -= lost;

    healthCircle->init(healthFraction());
    shadeSmoke(healthFraction());
    healthCircleFlash->visible = true;
    // The sparks are built on the owner, so the scene point is turned back into its own axes.
    flashes.showHit(Heading(-owner->rotation).turn(point - owner->position()), frameRnd);
    return static_cast<double>(lost) / model.totalHealth;
}

void LargeAircraft::beginFall() {
    spin.emplace(model.spin, hull->frame(), owner->rotation);
    smokeData.scale = WRECK_SMOKE_SCALE;
    smokeData.growth = WRECK_SMOKE_GROWTH;
    smokeCounter = 0;
    hull->stopTurrets();
    hideRingFlash();
    Root::sounds->playEventSound(EventSound::BomberDown);
}

void LargeAircraft::fall() {
    // The fall moves along the old heading; the nose drops afterwards.
    heading = Heading(owner->rotation);
    speed = spin->accelerate(speed);
    owner->moveBy(velocity());
    owner->rotation = spin->dropNose();
    hull->showSpin(spin->roll());
    if (isSmokeDue())
        emitSmoke(random01());

    // Goes on from the last distance in flight: 120000 grows to 132000, 145200 and so on, reaching
    // the cap on the fifth frame.
    distFromCenter = std::min(distFromCenter * FADE_PER_FRAME, FARTHEST_IN_FALL);
    Root::sounds->setEnemyBomberEngineVolume(distFromCenter);
}

void LargeAircraft::shadeSmoke(double kHealth) {
    smokeData.shade = (1 - model.wreckShade) * kHealth + model.wreckShade;
}

bool LargeAircraft::isSmokeDue() {
    // Counts as it tests, so call it at most once a frame; every second call gives true.
    smokeCounter = (smokeCounter + 1) % SMOKE_INTERVAL;
    return smokeCounter == 0;
}

void LargeAircraft::emitSmoke(double smokeRnd) {
    smokeData.rnd = smokeRnd;
    for (const Ref<Node>& engine : hull->engines()) {
        smokeData.point = toScene({engine->x, -model.outline.ySmokeDist});
        owner->send(SMOKE_EMITTED, smokeData);
    }
}

} // namespace qv
