#pragma once

#include "battle/BattlePlan.h"
#include "battle/Smokes.h"
#include "ordnance/Bomb.h"
#include "ordnance/CruiseRocket.h"
#include "ordnance/NuclearBomb.h"
#include "ordnance/Shell.h"
#include "player/Booster.h"
#include "player/MachineGunShards.h"
#include "player/Trails.h"
#include "world/ExplosionCircles.h"
#include "world/ExplosionTraces.h"

namespace qv {

// The layer under the aircraft: turns events into crates, ordnance, debris and smoke from its pools.
class BattleSpaceBottom : public Node {
public:
    explicit BattleSpaceBottom(const BottomPools& pools);

private:
    void buildOrdnance(const BottomPools& pools);

    void onFired();
    void onBombDropped(const BombDropData& drop);
    void onLaunched(const LaunchedData& data);
    void onNuclearBombDropped(const NuclearBombDropData& drop);
    void onExplosion(const ExplosionData& centre);
    void onMachineGunHit(const HitData& hit);
    void onTrailEmitted(const TrailData& data);
    void onSmokeEmitted(const SmokeData& data);
    void onBoosterDropped(const BoosterData& crate);
    void onBoosterPicked(const PickedData& crate);

    Pool<Booster> boostersArr;
    Pool<ExplosionCircles> explosionCirclesArr;
    Pool<ExplosionTraces> explosionTracesArr;
    Pool<Shell> shellsArr;
    Pool<Bomb> bombsArr;
    Pool<CruiseRocket> cruiseRocketsArr;
    Pool<NuclearBomb> nuclearBombsArr;
    Pool<MachineGunShards> machineGunShardsArr;
    Pool<Trail> trailsArr;

    // Bottom to top; those for ordnance exist only on its days.
    Ref<Node> boostersContainer;
    Ref<Node> explosionCirclesContainer;
    Ref<Node> explosionTracesContainer;
    Ref<Node> shellsContainer;
    Ref<Node> bombsContainer;
    Ref<Node> nuclearBombsContainer;
    Ref<Trails> trailsContainer;
    Ref<Smokes> smokes;

    std::optional<int> bomberID; // of the one bomber whose bombs are shown
};

} // namespace qv
