#pragma once

#include "display/Node.h"

#include <vector>

namespace qv {

// Gathers touches between steps. A touch goes to the node on which it began, until it ends or that node
// leaves the stage.
class TouchRouter {
public:
    void enqueue(int finger, TouchPhase phase, Point position);
    void deliver(Node& top);

private:
    struct Grip {
        int finger = 0;
        Point position;
        std::weak_ptr<Node> target;
    };

    void route(Touch touch, Node& top);

    std::vector<Touch> queue;
    std::vector<Grip> grips;
};

} // namespace qv
