#pragma once

#include "display/Node.h"

#include <vector>

namespace qv::playtest {

// Every T in a subtree, in drawing order.
template <typename T>
void findAll(Node& node, std::vector<T*>& found) {
    if (auto* match = dynamic_cast<T*>(&node))
        found.push_back(match);
    for (const Ref<Node>& child : node.children())
        findAll(*child, found);
}

template <typename T>
std::vector<T*> findAll(Node& node) {
    std::vector<T*> found;
    findAll(node, found);
    return found;
}

// The middle of the part of a control that is on the screen.
Point touchPointOf(const Node& control);

// Whether a touch at that point would go to the control, and not to a cover or a neighbour.
bool isReachable(const Node& control);

} // namespace qv::playtest
