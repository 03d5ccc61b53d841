#pragma once

#include "display/Quad.h"

namespace qv {

// One pier of the finale's bridge with the opening beside it, through which the bridge's far side shows.
class BridgeSection : public Node {
public:
    static constexpr double WIDTH = 190;

    BridgeSection();

    // Sets the far side for a section that stands at this x on the screen.
    void seeFrom(double screenX);

private:
    Ref<Node> layer0; // the far side
};

} // namespace qv
