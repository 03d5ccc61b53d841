#pragma once

#include "ordnance/GroundHealthLine.h"

namespace qv {

// The glare of a cruise rocket that got through, sweeping in from the left. It ends by itself.
class CruiseRocketExplosion : public Node {
public:
    // The delay is in frames. A glare without one also shows the ground's remaining health, from 0 to 1.
    CruiseRocketExplosion(int delay, double kGroundHealth);

private:
    void onFrame();
    void glare();

    int frCntLim;
    int frCnt = 0;
    Ref<GroundHealthLine> healthLine;
};

} // namespace qv
