#pragma once

#include "player/Propeller.h"

namespace qv {

// The aircraft that won the war, as it lands on the bridge.
class MCOld : public Node {
public:
    MCOld();

    // Each shows one frame of its movement, counted from 0, and holds the last.
    void settleOnTailWheel(int frame);
    void runPropellerDown(int frame);

    void slideCanopyBack();

private:
    Ref<Node> mcCanopy;
    Ref<Propeller> mcPropeller;
};

} // namespace qv
