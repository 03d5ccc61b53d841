#pragma once

#include "app/Campaign.h"
#include "display/Quad.h"

namespace qv {

// The backdrop of a page: black at the top, glowing in the day's colours lower down.
class DaySky : public Node {
public:
    static constexpr double GLOW_Y = 163; // its brightest line

    explicit DaySky(int page);
};

} // namespace qv
