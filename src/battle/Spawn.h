#pragma once

#include "display/Node.h"

namespace qv {

// Starts a node that was taken from a pool and shows it. An empty pool gave null, which starts nothing.
template <typename T, typename... Args>
void spawn(const Ref<T>& node, Node& parent, const Args&... args) {
    if (!node)
        return;
    node->init(args...);
    parent.addChild(node);
}

} // namespace qv
