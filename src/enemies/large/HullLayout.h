#pragma once

#include "world/Roll.h"

#include <vector>

namespace qv {

// Where the pictures of an aircraft that is drawn whole have its wing tips, engines and turrets.
struct HullLayout {
    struct Engine {
        RollTable propellersPosArr; // its x in each frame
        RollTable propellersStallPosArr;
        double y = 0;
        int propellerFrame = 0; // at the start
    };

    static const HullLayout& twinBomber();
    static const HullLayout& fourEngineBomber();
    static const HullLayout& airliner();

    WingSpans wingLengthArr;
    std::vector<Engine> engines;
    std::vector<RollTable> machineGunTrunkStallXArr; // in the order in which the turrets are drawn
};

} // namespace qv
