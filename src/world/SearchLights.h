#pragma once

#include "display/Node.h"
#include "world/Events.h"
#include "world/SmoothingFilter.h"

namespace qv {

// A beam that sways from below the bottom edge. Once the world has carried it out, it comes back at the
// other side.
class SearchLight : public Node {
public:
    SearchLight();

private:
    void sway();
    void leanOutAndWrap(double side);
    void followWorld(const MCMovedData& shift) { x += shift.x; }

    SmoothingFilter rotArr;
};

// The four beams of a night battle.
class SearchLights : public Node {
public:
    SearchLights();
};

} // namespace qv
