#pragma once

#include "display/Image.h"
#include "world/SmoothingFilter.h"

namespace qv {

// The player's aircraft in the end movie: it pulls out of a dive and lowers its wheel.
class MCLanding : public Node {
public:
    MCLanding();

    void init() { startFrames<&MCLanding::descend>(); }

private:
    void descend();

    Ref<Node> airframe;
    Ref<Image> wheel;
    SmoothingFilter pitch;
    double incMov = 0.1; // the share of its speed that the world has taken up
};

} // namespace qv
