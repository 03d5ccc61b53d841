/*
 * Lets an icon settle above its node while the node climbs at a random speed and moves with the
 * world. Leaving the stage is what returns it to its pool.
 */
#include "player/RisingIcon.h"

#include "app/Global.h"
#include "display/Stage.h"

namespace qv {
namespace {

constexpr Point START_OFFSET{0, -20};
constexpr double REST_Y = -40; // where the icon settles, above the node
constexpr double SCREEN_MARGIN = 10;

} // namespace

void RisingIcon::launch(Point point, double iconY) {
    moveTo(point + START_OFFSET);
    ySpeed = 2 + 2 * random01();
    icon->y = iconY;
    startFrames<&RisingIcon::rise>();
    subscribe<&RisingIcon::followWorld>(MC_MOVED);
}

void RisingIcon::rise() {
    approach(icon->y, REST_Y, 0.1);
    y -= ySpeed;
}

void RisingIcon::followWorld(const MCMovedData& shift) {
    moveBy(shift);
    // The top test uses the icon's resting place, 40 above the node, and lets it go 10 past the
    // edge.
    if (std::abs(x) > global.halfStageWidth + SCREEN_MARGIN ||
        y + REST_Y + SCREEN_MARGIN < -global.halfStageHeight)
        removeFromParent();
}

} // namespace qv
