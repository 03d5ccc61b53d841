#include "menus/aftermath/NuclearSplashCloud.h"

#include "display/Approach.h"

namespace qv {

namespace {

constexpr double SETTLED_SCALE = 1.005;

} // namespace

// A larger cloud is nearer: it starts further out and settles sooner.
NuclearSplashCloud::NuclearSplashCloud(const CloudXYEntry& entry, Color color, int variant)
    : rest(entry.centre), k(0.13 * entry.size) {
    addChild(makeCloudPicture(entry.size, color, variant));
    moveTo({rest.x * (1 + 3 * entry.size), rest.y + 600 * entry.size});
    setScale(8 * entry.size);
    startFrames<&NuclearSplashCloud::settle>();
}

void NuclearSplashCloud::settle() {
    moveBy((rest - position()) * k);
    approachScale(*this, 1, k);
    if (scaleX <= SETTLED_SCALE)
        stopAllFrames();
}

} // namespace qv
