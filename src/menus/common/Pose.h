#pragma once

#include "display/Node.h"

namespace qv {

// Where a part of a control belongs, and how large.
struct Pose {
    Point at;
    double scale = 1;
};

// One frame of easing: the node covers the fraction k of its way to the pose.
inline void easeToward(Node& node, const Pose& pose, double k) {
    approach(node.x, pose.at.x, k);
    approach(node.y, pose.at.y, k);
    approach(node.scaleX, pose.scale, k);
    approach(node.scaleY, pose.scale, k);
}

} // namespace qv
