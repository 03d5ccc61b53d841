#pragma once

#include "display/Node.h"

namespace qv {

// The great rocket as it stands on its pad.
class Fau2LevelRocket : public Node {
public:
    Fau2LevelRocket();

    // Lifts off.
    void start();

private:
    void climb();

    Ref<Node> wingsImg0; // the pair of fins seen from the side
    Ref<Node> wingsImg1; // the pair seen edge on
    Ref<Node> jetStream;
    int frCnt = 0;
    double decY = 0.1; // px a frame
};

} // namespace qv
