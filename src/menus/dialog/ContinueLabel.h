#pragma once

#include "display/Quad.h"

namespace qv {

// The badge that bobs over the dialog's main button and shows the reward's multiplier.
class ContinueLabel : public Node {
public:
    explicit ContinueLabel(Color textColor);

    // It drifts up and fades.
    void hide() { isLeaving = true; }

private:
    void bob();

    Ref<Node> img;
    double follower = 0; // trails the bob's target, and is trailed by the image
    int frCnt = 0;
    bool isLeaving = false;
};

} // namespace qv
