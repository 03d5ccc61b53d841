/*
 * Keeps a fixed set of puffs cycling up a column. The constructor spaces them from foot to top at
 * the scale each would have grown to, so the column is complete from the first frame, and rise
 * sends a puff that passes the top back to the foot.
 */
#include "menus/aftermath/FireLevelSmokes.h"

#include "app/Global.h"
#include "display/Stage.h"
#include "menus/common/MenuImage.h"

namespace qv {

namespace {

constexpr double LEAN = 0.101226;
constexpr double FOOT_DEPTH = 20; // px below the screen
constexpr int PUFF_SPACING = 10;  // px
constexpr double GROWTH = 0.007;  // of a puff's scale, for each px that it rises
constexpr double MAX_SCALE = 3;

double randomSpin() {
    return (random01() - 0.5) * 0.02;
}

} // namespace

FireLevelSmokes::FireLevelSmokes(Color color, double smokeScaleStart)
    : scaleStart(smokeScaleStart), yLim(FOOT_DEPTH - global.halfStageHeight) {
    rotation = LEAN;
    y = global.halfStageHeight + FOOT_DEPTH;
    // With a half height of 240, yLim is -220 and 22 puffs are made, 0 to 210 px up.
    for (int risen = 0; - risen > yLim; risen += PUFF_SPACING) {
        const Ref<Node> image = addCentred<MenuImage>({}, "fireLevelSmoke_x3", color);
        image->y = -risen;
        // Matches the growth in rise: from 0.51, a puff 100 px up has 1.21.
        image->setScale(std::min(scaleStart + GROWTH * risen, MAX_SCALE));
        puffs.push_back({image, randomSpin()});
    }
    startFrames<&FireLevelSmokes::rise>();
}

void FireLevelSmokes::rise() {
    for (auto& [image, rotInc] : puffs) {
        image->y -= 1;
        image->rotation += rotInc;
        image->setScale(std::min(image->scaleX + GROWTH, MAX_SCALE));
        if (image->y < yLim) {
            image->y = 0;
            image->setScale(scaleStart);
            rotInc = randomSpin();
        }
    }
}

} // namespace qv
