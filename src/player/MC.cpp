#include "player/MC.h"

#include "app/Global.h"
#include "display/Stage.h"
#include "player/DrawingOrder.h"
#include "player/Propeller.h"

namespace qv {
namespace {

// From the aircraft's centre.
constexpr double NOSE_LENGTH = 26;
constexpr double TAIL_LENGTH = 22;
constexpr double WING_AHEAD = 10;

constexpr double SPEED_PER_JET = 0.5;
constexpr int FRAMES_BETWEEN_PUFFS = 2;
constexpr double SMOKE_REFERENCE_SPEED = 2.7;

// After the battle the aircraft takes over a growing share of its speed from the world.
constexpr double FIRST_DRIFT = 0.05;
constexpr double DRIFT_GROWTH = 1.01;
constexpr double MAX_DRIFT = 0.8;
constexpr double MIN_WORLD_SHARE = 0.3;

constexpr BlastStyle BLAST{
    .shakeFrame = 7, .depth = ExplosionCircles::Depth::Player, .burstEvent = &MC_EXPLOSION};

} // namespace

MC::MC(const Options& options)
    : options(options), model(MC_MODELS.at(global.MCType)), wingLengthArr(mcWingSpans(global.MCType)),
      tailLengthArr(mcTailSpans()), flight(model, SPEED_PER_JET * global.jetsNum),
      isFireAvailableOnStart(!options.isParachuteBombs), health(model.healthLim), blast(*this, BLAST) {
    rotation = flight.heading();
    healthRing = add<HealthRing>(AssetSet::Levels, 1, -3);
    healthRing->circle().onRefilled = [this] { isDestructable = true; };
    buildAirframe(global.MCType);
    if (global.jetsNum > 0)
        jets.emplace(*this, *body, global.jetsNum, global.jetCntLim);
    guns = add<MCGuns>(
        MCGuns::Loadout{.MCMachineGunCount = options.isMachineGunAvailable ? global.MCMachineGunCount : 0,
                        .machineGunCounterLim = global.machineGunRateOfFire,
                        .rocketsNum = global.MCRocketsCount,
                        .rocketSpeed = model.maxSpeedLim});
    flashes.build(*this, 3 * options.trunksNum + 1, MachineGunFlash::Style::Player);
    bulletMark = add<BulletMark>(AssetSet::Levels);

    subscribe<&MC::testBullet>(ENEMY_BULLET_MOVED);
    subscribe<&MC::hitByBlast>(BOMB_EXPLODED);
    subscribe<&MC::onBoosterPicked>(BOOSTER_PICKED);
    subscribe<&MC::onGameOver>(GAME_OVER);
    if (options.isParachuteBombs) {
        subscribe<&MC::testMine>(PARACHUTE_BOMB_MOVED);
        subscribe<&MC::onTargetReached>(TARGET_REACHED);
    }
    startFrames<&MC::fly>();
}

void MC::buildAirframe(int type) {
    const AssetManager& assets = *Root::assetsLevels;
    smoke0 = addCentred<Image>({0, -3.1}, assets.texture("smoke_x1"));
    smoke1 = addCentred<Image>({0, -8.7}, assets.texture("smoke_x1"));
    smoke0->alpha = smoke1->alpha = 0.8;
    smoke0->setScale(0);
    smoke1->setScale(1.155);
    smoke1->visible = false;

    const std::string name = "mc" + std::to_string(type);
    body = addCentred<MovieClip>({0, model.bodyY}, fullRollFrames(AssetSet::Levels, name + "_"));
    if (type == 0)
        wing = addCentred<MovieClip>({0, -11}, fullRollFrames(AssetSet::Levels, name + "Wing_"));

    nose = add<Node>();
    nose->addCentred<Image>({0, model.headY}, assets.texture(name + "Head_x3"));
    nose->addCentred<Propeller>({0, -24}, Propeller::Style::Player)->rotation = Propeller::ACROSS_THE_NOSE;
}

void MC::setMachineGunFire(bool isOn) {
    if (!isOn)
        guns->stop();
    else if (isFireAvailableOnStart && !isGameOver && !isFireOff)
        guns->start();
}

void MC::fly() {
    flight.step(isCtrl ? std::optional(rot0) : std::nullopt);
    rotation = flight.heading();
    healthRing->keepUpright();
    Root::sounds->setMCEngineVolume(std::abs(rotation) / 3.1415);
    moveWorld();
    showRoll();
    rnd = random01();
    guns->step(flight.bank(), rnd, isPressed && !isFireOff);
    trailSmokeIfDamaged();
    drawStreaks();
    ++hitCnt;
    hideHitMarks();
    if (options.isParachuteBombs)
        placeOutline();
    burnJets();
    dropHearts();
}

void MC::moveWorld() {
    const Point velocity = flight.worldVelocity();
    const double worldShare = std::max(MIN_WORLD_SHARE, 1 - incMov);
    moveBy(velocity * -incMov);
    incMov = std::min(incMov * DRIFT_GROWTH, MAX_DRIFT);
    send(MC_MOVED, velocity * worldShare);
}

void MC::showRoll() {
    const int frame = rollFrame(flight.bank());
    body->setFrame(frame);
    if (wing) {
        wing->setFrame(wingRollFrame(flight.bank()));
        drawOver(*wing, *body, !showsBelly(frame));
    }
    const Heading heading(rotation);
    airframe.placeBody(position(), heading, NOSE_LENGTH, TAIL_LENGTH);
    airframe.placeWing(position(), heading, WING_AHEAD, wingLengthArr.left[frame],
                       wingLengthArr.right[frame]);
}

void MC::trailSmokeIfDamaged() {
    if (health == model.healthLim)
        return;
    if (++smokeCounter == FRAMES_BETWEEN_PUFFS) {
        smokeCounter = 0;
        const double extraSpeed = flight.maxSpeed() - SMOKE_REFERENCE_SPEED;
        send(SMOKE_EMITTED, {.point = position(),
                             .shade = kHealth(),
                             .rnd = rnd,
                             .scale = kHealth() > 0.5 ? 0.5 - 0.2 * kHealth() : 0.4,
                             .growth = 0.025 + extraSpeed * 0.0045,
                             .drift = Heading(rotation).ahead(-3 * (1 - extraSpeed * 0.6))});
    }
    smoke0->setScale(1.23 + 0.15 * kHealth());
    smoke0->rotation += 0.3;
    smoke1->rotation -= 0.4;
}

void MC::drawStreaks() {
    const StreakTrigger::Phase phase = streak.step(flight.bank(), flight.turnSign());
    if (phase == StreakTrigger::Phase::Idle)
        return;
    if (phase == StreakTrigger::Phase::Starting)
        Root::sounds->playANESound(Effect::HardTurn);
    send(TRAIL_EMITTED, {rotation, airframe.wing->from});
    send(TRAIL_EMITTED, {rotation, airframe.wing->to});
}

void MC::burnJets() {
    if (jets && !jets->burn(body->currentFrame())) {
        jets.reset();
        flight.endBoost();
    }
}

void MC::onTargetReached() {
    isFireAvailableOnStart = true;
    if (isPressed)
        setMachineGunFire(true);
}

void MC::onGameOver(const BattleResult& result) {
    guns->stop();
    isGameOver = true;
    flight.forgetTurn();
    incMov = FIRST_DRIFT;
    if (jets)
        jets->onGameOver(result);
    unsubscribeAll();
}

} // namespace qv
