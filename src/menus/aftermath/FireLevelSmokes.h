#pragma once

#include "display/Quad.h"

#include <vector>

namespace qv {

// A leaning column of smoke that stands just below the screen. Its puffs swell as they rise, and start over.
class FireLevelSmokes : public Node {
public:
    FireLevelSmokes(Color color, double smokeScaleStart);

private:
    struct Puff {
        Ref<Node> image;
        double rotInc = 0;
    };

    void rise();

    double scaleStart;
    double yLim; // the top of the column
    std::vector<Puff> puffs;
};

} // namespace qv
