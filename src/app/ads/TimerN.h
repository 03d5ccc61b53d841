#pragma once

#include "display/Image.h"

namespace qv {

// A digit of the countdown: pops up, swells slowly and fades away.
class TimerN : public Node {
public:
    TimerN(int num, Color color);

private:
    void animate();

    Ref<Image> image;
};

} // namespace qv
