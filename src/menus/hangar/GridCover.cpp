/*
 * An invisible square catches taps and sends the carousel back to the model in global.MCType.
 */
#include "menus/hangar/GridCover.h"

#include "menus/hangar/Upgrade.h"

namespace qv {

namespace {

// The grid's 272 px shrink to 204 at a scale of 0.75.
constexpr double SIDE = 210;

} // namespace

GridCover::GridCover() {
    addCentred<Quad>({}, SIDE, SIDE)->alpha = 0;
}

void GridCover::act() {
    ancestor<Upgrade>()->toAnotherMC(global.MCType);
}

} // namespace qv
