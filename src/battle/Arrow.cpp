/*
 * Eases an arrow's scale toward a target that init sets: scaleK when there is an angle, 0 when
 * there is none.
 */
#include "battle/Arrow.h"

#include "app/Root.h"

namespace qv {
namespace {

constexpr double SCALE_EASING = 0.4;
constexpr double SMALLEST_SCALE = 0.05;

} // namespace

Arrow::Arrow(bool isWhite) : Image(Root::assetsLevels->texture(isWhite ? "arrowWhite_x3" : "arrow_x3")) {
    centrePivot();
    setScale(0);
}

void Arrow::init(const ArrowData& data) {
    if (data.angle) {
        rotation = *data.angle;
        moveTo(data.point);
        scale = scaleK;
    } else {
        scale = 0;
        if (data.isFinal)
            scaleK = 0;
    }
    startFrames<&Arrow::easeScale>();
}

void Arrow::easeScale() {
    setScale(scaleX + (scale - scaleX) * SCALE_EASING);
    // Growth from 0 to 1 starts with 0.4, so only a shrinking arrow gets past here, after six
    // frames from full size.
    if (scaleX >= SMALLEST_SCALE)
        return;
    setScale(0);
    stopAllFrames();
    removeFromParent();
}

} // namespace qv
