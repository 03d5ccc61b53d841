/*
 * Lays propellers and turrets over aircraft whose wings and engines are already in the roll
 * pictures. The factories fix the drawing order, and for each frame placeParts looks up positions
 * in the HullLayout tables. Propellers and turrets find their table rows by index, so they must be
 * added in the layout's order.
 */
#include "enemies/large/WholeHull.h"

#include "player/MachineGunTrunk.h"
#include "player/Propeller.h"

namespace qv {
namespace {

constexpr int LEVEL_FRAME = 60;
constexpr int UPSIDE_DOWN_FRAME = 45; // of the airliner's stall clip

constexpr int TWIN_GUN_INTERVAL = 9; // frames
constexpr int FOUR_ENGINE_GUN_INTERVAL = 7;

} // namespace

Ref<WholeHull> WholeHull::twinBomber() {
    Ref<WholeHull> hull = make<WholeHull>(HullLayout::twinBomber());
    hull->addBodyAndPropellers("bomber0");
    hull->addTurret({1, FACING_AFT}, TWIN_GUN_INTERVAL);
    return hull;
}

Ref<WholeHull> WholeHull::fourEngineBomber() {
    Ref<WholeHull> hull = make<WholeHull>(HullLayout::fourEngineBomber());
    // Added before the body, so it is drawn beneath it. Turret 2 comes last because orderTurrets
    // takes the last one for the back.
    hull->addTurret({4, 0}, FOUR_ENGINE_GUN_INTERVAL);
    hull->addBodyAndPropellers("bomber1");
    hull->addTurret({3, FACING_AFT}, FOUR_ENGINE_GUN_INTERVAL);
    hull->addSection("bomber1Wings", -21);
    hull->addTurret({2, FACING_AFT}, FOUR_ENGINE_GUN_INTERVAL);
    return hull;
}

Ref<WholeHull> WholeHull::airliner() {
    Ref<WholeHull> hull = make<WholeHull>(HullLayout::airliner());
    hull->addBodyAndPropellers("airliner0");
    hull->lowWings = hull->addSection("airliner0Wings", -19);
    return hull;
}

void WholeHull::addBodyAndPropellers(const std::string& name) {
    // The index is kept so that other pieces can be ordered against the body.
    body = addSection(name, 0);
    for (const HullLayout::Engine& engine : layout->engines) {
        const Ref<Propeller> propeller = make<Propeller>(Propeller::Style::Bomber, engine.propellerFrame);
        propeller->rotation = Propeller::ACROSS_THE_NOSE;
        propeller->scaleY = 1.1;
        addEngine(propeller, engine.y);
    }
}

Hull::Span WholeHull::wingSpan() const {
    // These tables are made for the flight clip, so the span is meant for flight.
    return {layout->wingLengthArr.left[shown.frame], layout->wingLengthArr.right[shown.frame]};
}

void WholeHull::placeParts(double /*exactFrame*/) {
    for (std::size_t i = 0; i < engines().size(); ++i) {
        const HullLayout::Engine& engine = layout->engines[i];
        // Each clip numbers its frames from 0, so the table has to be chosen along with the frame.
        engines()[i]->x =
            (shown.isStall ? engine.propellersStallPosArr : engine.propellersPosArr)[shown.frame];
    }
    if (shown.isStall)
        for (std::size_t i = 0; i < turrets.size(); ++i)
            turrets[i]->x = layout->machineGunTrunkStallXArr[i][shown.frame];
    // Tests whether an index is present, not its value. The two rules meet where the clips join:
    // flight frame 119 and stall frame 0 both put the wings under the body, stall frame 87 and
    // flight frame 0 both put them over it.
    if (lowWings)
        drawUnder(section(*lowWings), section(body),
                  shown.isStall ? shown.frame < UPSIDE_DOWN_FRAME : shown.frame > LEVEL_FRAME);
}

// The last turret stands on the aircraft's back.
void WholeHull::orderTurrets() {
    // The airliner has no turrets, and back() on an empty list would be undefined.
    if (!turrets.empty())
        drawUnder(*turrets.back(), section(body), shown.frame < LEVEL_FRAME);
}

} // namespace qv
