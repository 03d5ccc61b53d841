/*
 * Draws four 1 px bars. The upright ones stand just outside the given width, so a width of 100
 * measures 102 across, while the height is 68 in all.
 */
#pragma once

#include "display/Quad.h"

namespace qv {

// A hairline frame around its origin.
class ContinueBtnRect : public Node {
public:
    ContinueBtnRect(double width, Color color) {
        add<Quad>(width, 1, color)->moveTo({-width / 2, -HALF_HEIGHT});
        add<Quad>(width, 1, color)->moveTo({-width / 2, HALF_HEIGHT - 1});
        add<Quad>(1, 2 * HALF_HEIGHT, color)->moveTo({-width / 2 - 1, -HALF_HEIGHT});
        add<Quad>(1, 2 * HALF_HEIGHT, color)->moveTo({width / 2, -HALF_HEIGHT});
    }

private:
    static constexpr double HALF_HEIGHT = 34;
};

} // namespace qv
