#pragma once

#include "display/Node.h"

namespace qv {

// The glow of the burning ground: solid white below its origin, fading out over one screen height above it.
class WhiteGroundSplash : public Node {
public:
    WhiteGroundSplash();
};

} // namespace qv
