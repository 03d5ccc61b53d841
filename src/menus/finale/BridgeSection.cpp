/*
 * Builds a pier and its opening out of plain blocks, with a smaller, dark red copy of the opening
 * behind it. The far side is added first so that the near blocks cover it. As the bridge moves,
 * seeFrom() shifts the far side within the section to give the opening depth.
 */
#include "menus/finale/BridgeSection.h"

#include "app/Global.h"
#include "menus/common/Scenery.h"

namespace qv {

namespace {

constexpr Color FAR_SIDE = 0x330009;
constexpr double FAR_SIDE_LAG = 0.08; // of the near side's speed
constexpr double OPENING_WIDTH = 40;
constexpr double NEAR_OPENING_TOP = 92;

// Rounds the four corners of an opening.
void addArches(Node& wall, double left, double top, double bottom, Color color) {
    // One corner picture serves all four corners, mirrored by a scale of -1 on the right and at
    // the bottom.
    for (const auto& [y, scaleY] : {std::pair{top, 1}, {bottom, -1}}) {
        for (const auto& [x, scaleX] : {std::pair{left, 1}, {OPENING_WIDTH, -1}}) {
            const Ref<Node> corner = addPicture(wall, {x, y}, "upgradeBridgePart0_x3", color);
            corner->scaleX = scaleX;
            corner->scaleY = scaleY;
        }
    }
}

} // namespace

BridgeSection::BridgeSection() {
    const bool isLong = global.screenRatio == ScreenRatio::Long;
    const double farSill = isLong ? 190 : 135;
    const double nearSill = isLong ? 273 : 223;

    layer0 = addLayer(*this, {0, 98});
    layer0->setScale(0.9);
    addArches(*layer0, 0, 0, farSill, FAR_SIDE);
    // The blocks overlap by 0.2 px so that no gap shows at their joins.
    addBlock(*layer0, {0, -39.8, OPENING_WIDTH, 40}, FAR_SIDE);
    addBlock(*layer0, {39.8, -40, 40, 400}, FAR_SIDE);
    addBlock(*layer0, {-39.8, -40, 40, 400}, FAR_SIDE);
    addBlock(*layer0, {0, farSill, OPENING_WIDTH, 120}, FAR_SIDE);

    addBlock(*this, {0, 0, OPENING_WIDTH, NEAR_OPENING_TOP});
    addBlock(*this, {OPENING_WIDTH, 0, WIDTH - OPENING_WIDTH, 450});
    addBlock(*this, {0, nearSill, OPENING_WIDTH, 100});
    addArches(*this, -0.1, NEAR_OPENING_TOP, nearSill, BLACK);
}

void BridgeSection::seeFrom(double screenX) {
    // At screen x -240 the far side sits at 20, and at 10 it sits at 0. Each 100 px the section
    // goes left moves it 8 px right, so it seems to travel only 92.
    layer0->x = 20 - (screenX + 240) * FAR_SIDE_LAG;
}

} // namespace qv
