#pragma once

#include "display/Node.h"

namespace qv {

// One star of the rating dialog. It is unseen until it is faded in or set.
class RatingStar : public Node {
public:
    RatingStar();

    // The stars of a row come in one after another, by their id.
    void fadeIn(int id, bool isLit);
    void setState(bool isLit);

private:
    Ref<Node> outline;
    Ref<Node> fill;
};

} // namespace qv
