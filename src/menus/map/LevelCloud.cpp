#include "menus/map/LevelCloud.h"

#include "app/Global.h"
#include "menus/common/MenuImage.h"

#include <string>

namespace qv {

namespace {

constexpr double FULL_SCALE = 3; // the pictures are stored small

} // namespace

LevelCloud::LevelCloud(const CloudXYEntry& entry, Color color, double kAlpha, int variant, double dX)
    : Drifter(dX * entry.size) {
    const Ref<Node> image = addCentred<MenuImage>({}, "cloud" + std::to_string(variant) + "_x1", color);
    image->setScale(FULL_SCALE * entry.size);
    image->alpha = kAlpha * entry.size;
    cloudHalfWidth = whole(image->width() / 2);
    moveTo(entry.centre);
    startFrames<&LevelCloud::drift>();
}

void LevelCloud::drift() {
    x += nextStep();
    const double outOfSight = global.halfStageWidth + cloudHalfWidth;
    if (std::abs(x) > outOfSight)
        x = std::copysign(outOfSight, -x);
}

} // namespace qv
