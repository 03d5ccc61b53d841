#pragma once

#include "display/Node.h"

namespace qv {

// One frame of easing for a node that is scaled alike in both directions.
inline void approachScale(Node& node, double target, double k) {
    approach(node.scaleX, target, k);
    node.scaleY = node.scaleX;
}

} // namespace qv
