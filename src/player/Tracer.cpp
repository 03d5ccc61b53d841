#include "player/Tracer.h"

#include "app/Global.h"

namespace qv {
namespace {

// A tablet's pixels are larger, so its streaks are drawn thinner.
double streakWidth() {
    if (global.screenDiagonalInches > 9)
        return 0.75;
    return global.screenDiagonalInches > 7 ? 0.85 : 1;
}

} // namespace

Tracer::Tracer(AssetSet set) : Image(assetsOf(set).texture("machineGunBullet_x3")) {
    pivotX = 1.5;
    scaleX = streakWidth();
    visible = false;
}

void BulletMark::show(Point point, double heading) {
    moveTo(point);
    rotation = heading - parent()->rotation;
    visible = true;
}

} // namespace qv
