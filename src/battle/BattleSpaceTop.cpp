/*
 * Builds the pools for a day's upper layer and turns each event into an object shown above the
 * aircraft. Bullets are in the tree from the start and only need init, while rockets, money,
 * hearts and arrows join it when they are used. Arrows are not drawn from a pool: each belongs to
 * a fixed slot that the event names.
 */
#include "battle/BattleSpaceTop.h"

#include "app/Global.h"
#include "battle/Spawn.h"
#include "player/JetEngine.h"

namespace qv {
namespace {

constexpr int HEARTS = 20;

} // namespace

BattleSpaceTop::BattleSpaceTop(const TopPools& pools) : explosionTraces(make<ExplosionTraces>()) {
    machineGunBulletsArr.fill(pools.machineGunBulletsNum);
    machineGunBulletsArr.addAllTo(*this);
    // Slots below boosterArrowID get the ordinary arrow, the rest the white one.
    for (int slot = 0; slot < pools.arrowsNum; ++slot)
        arrowsArr.push_back(make<Arrow>(slot >= pools.boosterArrowID));
    rocketsArr.fill(pools.rocketsNum);
    boosterMoneyArr.fill(pools.boosterMoneyNum);
    mcHeartsArr.fill(HEARTS);

    subscribe<&BattleSpaceTop::onRocketLaunched>(ROCKET_LAUNCHED);
    if (global.jetsNum > 0)
        subscribe<&BattleSpaceTop::onJetEngineDropped>(JET_ENGINE_DROPPED);
    subscribe<&BattleSpaceTop::onMachineGunFired>(MACHINE_GUN_FIRED);
    subscribe<&BattleSpaceTop::onOutOfBounds>(OUT_OF_BOUNDS);
    subscribe<&BattleSpaceTop::onMCExplosion>(MC_EXPLOSION);
    subscribe<&BattleSpaceTop::onBoosterPicked>(BOOSTER_PICKED);
    subscribe<&BattleSpaceTop::onHeartDropped>(HEART_DROPPED);
}

void BattleSpaceTop::onRocketLaunched(const FiredData& shot) {
    spawn(rocketsArr.take(), *this, shot);
}

void BattleSpaceTop::onJetEngineDropped(const JetEngineData& data) {
    add<JetEngine>(data);
}

void BattleSpaceTop::onMachineGunFired(const FiredData& shot) {
    // No free bullet means that this shot is not shown.
    if (const Ref<MachineGunBullet> bullet = machineGunBulletsArr.take())
        bullet->init(shot);
}

// Crates take a new slot each, and a cruise wave can drop its load twice: those beyond the last get no arrow.
void BattleSpaceTop::onOutOfBounds(const ArrowData& data) {
    if (data.slot >= std::ssize(arrowsArr))
        return;
    const Ref<Arrow>& arrow = arrowsArr.at(data.slot);
    arrow->init(data);
    // The same slot can report again while its arrow still shows, so the arrow is added only if it
    // has left the tree.
    if (!arrow->parent())
        addChild(arrow);
}

void BattleSpaceTop::onMCExplosion(const ExplosionData& centre) {
    // One object, made in advance, serves this event, so no pool is needed.
    spawn(explosionTraces, *this, centre);
}

void BattleSpaceTop::onBoosterPicked(const PickedData& crate) {
    if (crate.type == BoosterType::Money)
        spawn(boosterMoneyArr.take(), *this, crate);
}

void BattleSpaceTop::onHeartDropped(const HeartData& point) {
    spawn(mcHeartsArr.take(), *this, point);
}

} // namespace qv
