#pragma once

#include "battle/Arrow.h"
#include "battle/BattlePlan.h"
#include "player/BoosterMoney.h"
#include "player/MCHeart.h"
#include "player/MachineGunBullet.h"
#include "player/Rocket.h"
#include "world/ExplosionTraces.h"

namespace qv {

// The layer above the aircraft: turns events into bullets, rockets, arrows and pop-ups from its pools.
class BattleSpaceTop : public Node {
public:
    explicit BattleSpaceTop(const TopPools& pools);

private:
    void onRocketLaunched(const FiredData& shot);
    void onJetEngineDropped(const JetEngineData& data);
    void onMachineGunFired(const FiredData& shot);
    void onOutOfBounds(const ArrowData& data);
    void onMCExplosion(const ExplosionData& centre);
    void onBoosterPicked(const PickedData& crate);
    void onHeartDropped(const HeartData& point);

    Pool<MachineGunBullet> machineGunBulletsArr;
    std::vector<Ref<Arrow>> arrowsArr; // by slot
    Pool<Rocket> rocketsArr;
    Pool<BoosterMoney> boosterMoneyArr;
    Pool<MCHeart> mcHeartsArr;
    Ref<ExplosionTraces> explosionTraces;
};

} // namespace qv
