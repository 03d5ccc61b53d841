/*
 * Flies two kinds of bomber with one set of code. The kind picks a row of data with the model,
 * hull, bounds and bomb bay, which the constructor hands to the base classes; after that only the
 * shared frame routine runs, and bombs depend on the heading.
 */
#include "enemies/large/EnemyBomber.h"

#include "enemies/large/LargeModels.h"
#include "enemies/large/WholeHull.h"

namespace qv {

// The hull is a maker, not an object: the row is shared by all bombers of a kind, while each needs
// a hull of its own.
struct EnemyBomber::Type {
    const LargeAircraft::Model& model;
    Ref<WholeHull> (*makeHull)();
    Bounds bounds;
    BombBay bay;
};

// Any kind but Bomber0 gets the four-engine row.
const EnemyBomber::Type& EnemyBomber::typeOf(EnemyKind kind) {
    static constexpr Type TWIN{.model = largeModels::TWIN_BOMBER,
                               .makeHull = WholeHull::twinBomber,
                               .bounds = {.distFromBounds = 60, .topNeedsRest = true},
                               .bay = {.bombStart = {6, -17}, .shortestGap = 10}};
    static constexpr Type FOUR_ENGINE{.model = largeModels::FOUR_ENGINE_BOMBER,
                                      .makeHull = WholeHull::fourEngineBomber,
                                      .bounds = {.distFromBounds = 90, .topNeedsRest = true},
                                      .bay = {.bombStart = {10, -24}, .shortestGap = 10}};
    return kind == EnemyKind::Bomber0 ? TWIN : FOUR_ENGINE;
}

// The row is looked up through a static method because no member exists yet while the base is
// being built.
EnemyBomber::EnemyBomber(EnemyKind kind, int id, int MCMachineGunCount, double kHealth)
    : GroupBomber({.id = id,
                   .model = typeOf(kind).model,
                   .hull = typeOf(kind).makeHull(),
                   .bounds = typeOf(kind).bounds,
                   .kHealth = kHealth,
                   .MCMachineGunCount = MCMachineGunCount},
                  kind, typeOf(kind).bay) {}

void EnemyBomber::fly() {
    aircraft.advance();
    aircraft.steerToLead();
    runBombs();
    aircraft.trailSmokeIfDamaged();
    reportEdgeArrow();
    aircraft.hideRingFlash();
    aircraft.reportEngines();
}

} // namespace qv
