#pragma once

#include "display/Node.h"

#include <functional>

namespace qv {

// The day's income between two sprigs of laurel.
class VictoryMoney : public Node {
public:
    VictoryMoney();
};

// Dims a won battle and shows its stars and income.
class Victory : public Node {
public:
    // The figures of an overlay that is not stable move against the scene's slide, so that they stand still
    // on the screen. The callback hands the battle over.
    Victory(bool isStable, std::function<void()> handOver);

private:
    void leave();

    bool isStable;
    std::function<void()> handOver;
    Ref<Node> stars;
    Ref<VictoryMoney> money;
};

} // namespace qv
