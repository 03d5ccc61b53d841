#pragma once

#include "display/Image.h"

namespace qv {

// A fin whose rudder swings to and fro.
class ZeppelinTail : public Node {
public:
    // A reverse tail swings in the opposite phase.
    explicit ZeppelinTail(bool isReverse = false);

private:
    void swingRudder();

    Ref<Image> rectangle;
    double scaleXInc;
};

} // namespace qv
