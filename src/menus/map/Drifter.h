#pragma once

#include "display/Node.h"
#include "world/Events.h"

namespace qv {

// A moving piece of a page, which coasts to a stop when the player leaves.
class Drifter : public Node {
protected:
    explicit Drifter(double startSpeed) : speed(startSpeed) {
        listen<&Drifter::beginCoasting>(*this, STOP_MOVING);
    }

    // How far to move in this frame.
    double nextStep() { return std::exchange(speed, isCoasting ? speed * COASTING_DECAY : speed); }

    double speed; // px a frame
    bool isCoasting = false;

private:
    static constexpr double COASTING_DECAY = 0.95;

    void beginCoasting() { isCoasting = true; }
};

} // namespace qv
