/*
 * Once a frame, turns each added fighter to the level heading and holds it at its own limit on the
 * right, until the whole group is within the stage, when the node disposes of itself. The limits
 * are fixed as fighters are added, so the order of adding matters.
 */
#include "battle/StrightFlightCtrl.h"

#include "app/Global.h"
#include "enemies/fighter/EnemyFighter.h"

namespace qv {
namespace {

constexpr double LEVEL_HEADING = 1.5708;
constexpr int FIRST_START_MARGIN = 30; // px beyond the right edge

} // namespace

StrightFlightCtrl::StrightFlightCtrl() {
    startFrames<&StrightFlightCtrl::hold>();
}

void StrightFlightCtrl::addFighter(const Ref<EnemyFighter>& fighter) {
    double xSt = fighter->x;
    if (fighter->x <= global.halfStageWidth) {
        // The first fighter found inside gets a limit 30 px past the edge. One added straight
        // after it keeps their spacing: x of 100, then 140, gives a limit 40 px further out.
        xSt = prefFighterX ? fightersArr.back().xSt + (fighter->x - *prefFighterX)
                           : global.halfStageWidth + FIRST_START_MARGIN;
        prefFighterX = fighter->x;
    }
    fightersArr.push_back({fighter, whole(xSt)});
}

void StrightFlightCtrl::hold() {
    bool areAllInside = true;
    for (const auto& [fighter, xSt] : fightersArr) {
        fighter->rotation = LEVEL_HEADING;
        fighter->rotSign = 0;
        if (fighter->x > xSt && fighter->x > global.halfStageWidth)
            fighter->x = xSt;
        if (fighter->x >= global.halfStageWidth || std::abs(fighter->y) >= global.halfStageHeight)
            areAllInside = false;
    }
    if (areAllInside)
        dispose();
}

} // namespace qv
