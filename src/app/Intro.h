#pragma once

#include "display/Node.h"

namespace qv {

// The splash: a picture over three progress lines. Without its picture it stays empty.
class Intro : public Node {
public:
    Intro();

    // The lines never shrink.
    void init(double loadRatio);

private:
    Ref<Node> lines = make<Node>();
};

} // namespace qv
