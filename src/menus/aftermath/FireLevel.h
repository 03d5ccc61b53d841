#pragma once

#include "app/Campaign.h"
#include "display/Node.h"

namespace qv {

// What a day looks like when its ground was destroyed: columns of smoke rising into a black sky.
class FireLevel : public Node {
public:
    static constexpr double HEADROOM = 200; // px of black above the screen, so that the card can slide up

    explicit FireLevel(Palette palette);
};

} // namespace qv
