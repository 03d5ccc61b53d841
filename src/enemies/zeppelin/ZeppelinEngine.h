#pragma once

#include "display/Node.h"

namespace qv {

// A nacelle with its pusher propeller.
class ZeppelinEngine : public Node {
public:
    ZeppelinEngine();
};

} // namespace qv
