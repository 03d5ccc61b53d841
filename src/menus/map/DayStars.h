#pragma once

#include "app/Campaign.h"
#include "display/Node.h"

#include <array>

namespace qv {

// A day's three stars, of which the first few are full. They stand still or pop in one after another.
class DayStars : public Node {
public:
    explicit DayStars(int earned, bool isAnim = false);

private:
    struct Star {
        Ref<Node> image;
        double targetScale = 0;
        double speed = 0;
    };

    void popIn();

    std::array<Star, MAX_STARS> stars;
    int frCnt = 0;
};

} // namespace qv
