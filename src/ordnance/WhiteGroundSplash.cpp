/*
 * Stacks two quads that meet at the node's origin, a gradient above and a solid one below.
 */
#include "ordnance/WhiteGroundSplash.h"

#include "app/Global.h"
#include "display/Quad.h"

namespace qv {
namespace {

constexpr double SIDE_MARGIN = 8; // covers the edges while the scene shakes
constexpr double BOTTOM_MARGIN = 200;

} // namespace

WhiteGroundSplash::WhiteGroundSplash() {
    const double span = global.stageWidth + 2 * SIDE_MARGIN;
    const double screenHeight = global.stageHeight;

    const Ref<Quad> fringe = add<Quad>(span, screenHeight);
    // Full alpha is reached at y = 0, just where the solid quad begins, so no seam shows.
    fringe->setVerticalGradient({.alpha = 0}, {.alpha = 1});
    fringe->moveTo({-span / 2, -screenHeight});

    add<Quad>(span, screenHeight + BOTTOM_MARGIN)->x = -span / 2;
}

} // namespace qv
