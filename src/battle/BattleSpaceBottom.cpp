/*
 * Fills its pools and stacks its containers in the constructor, then answers battle events by
 * taking an object from a pool and starting it in its container. The order in which the containers
 * are added is the drawing order. Ordnance handlers are subscribed only on days whose plan asks
 * for that ordnance, so their containers exist whenever they run. A plain take may find its pool
 * empty, and the effect is then left out; takeOrMake is used where the object must appear.
 */
#include "battle/BattleSpaceBottom.h"

#include "battle/Spawn.h"
#include "ordnance/Fau2Head.h"
#include "world/BattleHost.h"

namespace qv {
namespace {

constexpr int CRATE_RINGS = 5;
constexpr int CRUISE_ROCKETS = 6;
constexpr int NUCLEAR_BOMBS = 4;

} // namespace

BattleSpaceBottom::BattleSpaceBottom(const BottomPools& pools)
    : boostersContainer(add<Node>()), explosionCirclesContainer(add<Node>()),
      explosionTracesContainer(add<Node>()) {
    boostersArr.fill(pools.boostersNum);
    explosionCirclesArr.fill(CRATE_RINGS, ExplosionCircles::Depth::Crate);
    explosionTracesArr.fill(pools.explosionTracesNum);
    // Called between the explosion traces and the shards, which puts the ordnance containers above
    // the one and below the other.
    buildOrdnance(pools);
    machineGunShardsArr.fill(pools.machineGunShardsNum);
    // The shards are all in the tree from the start, so a hit only has to call init and never adds
    // a child.
    machineGunShardsArr.addAllTo(*add<Node>());
    trailsContainer = add<Trails>();
    trailsArr.fill(pools.trailsNum);
    smokes = add<Smokes>(pools.smokesNum);

    subscribe<&BattleSpaceBottom::onExplosion>(EXPLOSION);
    subscribe<&BattleSpaceBottom::onMachineGunHit>(MACHINE_GUN_HIT);
    subscribe<&BattleSpaceBottom::onTrailEmitted>(TRAIL_EMITTED);
    subscribe<&BattleSpaceBottom::onSmokeEmitted>(SMOKE_EMITTED);
    subscribe<&BattleSpaceBottom::onBoosterDropped>(BOOSTER_DROPPED);
    subscribe<&BattleSpaceBottom::onBoosterPicked>(BOOSTER_PICKED);

    // One burst out of sight, so that the first real one is not the first to run.
    onMachineGunHit({.point = {-400, -400}});
}

void BattleSpaceBottom::buildOrdnance(const BottomPools& pools) {
    if (pools.shellsNum > 0) {
        shellsContainer = add<Node>();
        shellsArr.fill(pools.shellsNum);
        subscribe<&BattleSpaceBottom::onFired>(FIRED);
    }
    if (pools.bombsNum > 0) {
        bombsContainer = add<Node>();
        bombsArr.fill(pools.bombsNum, pools.bombType);
        subscribe<&BattleSpaceBottom::onBombDropped>(BOMB_DROPPED);
    }
    if (pools.cruiseRocketsID) {
        cruiseRocketsArr.fill(CRUISE_ROCKETS, *pools.cruiseRocketsID);
        // A direct call, made before the subscription, launches one rocket without waiting for an
        // event.
        onLaunched({.y = 0, .number = 0});
        subscribe<&BattleSpaceBottom::onLaunched>(LAUNCHED);
    }
    if (pools.isNuclearBomb) {
        nuclearBombsContainer = add<Node>();
        nuclearBombsArr.fill(NUCLEAR_BOMBS);
        subscribe<&BattleSpaceBottom::onNuclearBombDropped>(NUCLEAR_BOMB_DROPPED);
    }
    if (pools.isFau2) {
        add<Fau2Head>(0);
        add<Fau2Head>(1);
    }
}

void BattleSpaceBottom::onFired() {
    // With the pool empty the shot passes without a shell.
    if (const Ref<Shell> shell = shellsArr.take())
        shellsContainer->addChild(shell);
}

// Several bombers may be on a run, but only the first fills the sky, until it has finished.
void BattleSpaceBottom::onBombDropped(const BombDropData& drop) {
    // While bomber 2 holds the run, drops from bomber 5 are ignored, and so is the end of 5's run,
    // which would otherwise release 2's hold. Once 2 has finished, the next bomber to drop takes
    // over.
    if (bomberID && bomberID != drop.bomberID)
        return;
    if (drop.isEndOfRun) {
        bomberID.reset();
        return;
    }
    bomberID = drop.bomberID;
    spawn(bombsArr.take(), *bombsContainer, drop);
}

void BattleSpaceBottom::onLaunched(const LaunchedData& data) {
    // Rockets go straight into this layer, not into a container, and one made beyond the first six
    // gets SPARE_VARIANT instead of the day's variant.
    spawn(cruiseRocketsArr.takeOrMake(CruiseRocket::SPARE_VARIANT), *this, data);
}

void BattleSpaceBottom::onNuclearBombDropped(const NuclearBombDropData& drop) {
    spawn(nuclearBombsArr.takeOrMake(), *nuclearBombsContainer, drop);
    // The host keeps count of the nuclear bombs, so each drop is reported to it. Without a host
    // there is nothing to tell.
    if (BattleHost* battle = battleOf(*this))
        battle->nuclearsIncDec(1);
}

void BattleSpaceBottom::onExplosion(const ExplosionData& centre) {
    spawn(explosionTracesArr.takeOrMake(), *explosionTracesContainer, centre);
}

void BattleSpaceBottom::onMachineGunHit(const HitData& hit) {
    // An x of exactly 0 is the marker here, not a place; the warm-up burst at -400 passes.
    if (hit.point.x == 0)
        return; // a rocket, and no bullet before it
    if (const Ref<MachineGunShards> shards = machineGunShardsArr.take())
        shards->init(hit);
}

void BattleSpaceBottom::onTrailEmitted(const TrailData& data) {
    spawn(trailsArr.take(), *trailsContainer, data);
}

void BattleSpaceBottom::onSmokeEmitted(const SmokeData& data) {
    smokes->addParticle(data);
}

void BattleSpaceBottom::onBoosterDropped(const BoosterData& crate) {
    spawn(boostersArr.take(), *boostersContainer, crate);
}

void BattleSpaceBottom::onBoosterPicked(const PickedData& crate) {
    spawn(explosionCirclesArr.take(), *explosionCirclesContainer, crate.point);
}

} // namespace qv
