/*
 * Fills a layer with clouds and wraps each one round the screen. addLevelClouds walks the table,
 * and each cloud takes its picture from makeCloudPicture, then moves itself frame by frame at a
 * speed proportional to its size.
 */
#include "menus/map/LevelCloud.h"

#include "app/Global.h"
#include "menus/common/MenuImage.h"

#include <string>

namespace qv {

namespace {

constexpr double FULL_SCALE = 3; // the pictures are stored small
constexpr double NEAREST_CLOUD_ALPHA = 0.7;

} // namespace

LevelCloud::LevelCloud(const CloudXYEntry& entry, Color color, double kAlpha, int typeID, double dX)
    : Drifter(dX * entry.size) {
    const Ref<Node> image = makeCloudPicture(entry.size, color, typeID);
    addChild(image);
    image->alpha = kAlpha * entry.size;
    cloudHalfWidth = whole(image->width() / 2);
    moveTo(entry.centre);
    startFrames<&LevelCloud::drift>();
}

void LevelCloud::drift() {
    x += nextStep();
    // The half width keeps a cloud wholly off screen while it changes sides. Past the right limit
    // x is positive, so it reappears at the left one.
    const double outOfSight = global.halfStageWidth + cloudHalfWidth;
    if (std::abs(x) > outOfSight)
        x = std::copysign(outOfSight, -x);
}

Ref<Node> makeCloudPicture(double size, Color color, int typeID) {
    Ref<Node> image = make<MenuImage>("cloud" + std::to_string(typeID) + "_x1", color);
    image->centrePivot();
    image->setScale(FULL_SCALE * size);
    return image;
}

void addLevelClouds(Node& layer, Color color, double dX) {
    int typeID = 0;
    for (const CloudXYEntry& entry : CLOUDS_XY_ARR) {
        typeID = (typeID + 1) % LevelCloud::VARIANTS;
        // Compared by address, so the loop must bind a reference: a copy would never match the
        // last entry.
        const double kAlpha = &entry == &CLOUDS_XY_ARR.back() ? NEAREST_CLOUD_ALPHA : 1;
        layer.add<LevelCloud>(entry, color, kAlpha, typeID, dX);
    }
}

} // namespace qv
