/*
 * Animates a load bar each frame: its width follows the ratio given to init, and at ratio 1 the
 * node flattens and disposes of itself.
 */
#include "app/GameLoader.h"

#include "app/Global.h"

namespace qv {

namespace {

constexpr double BAR_HEIGHT = 4;
constexpr double EASING = 0.3;
constexpr double CLOSED_SCALE = 0.01;

} // namespace

GameLoader::GameLoader() : bar(add<Quad>(2 * global.halfStageWidth, BAR_HEIGHT)) {
    bar->pivotY = BAR_HEIGHT / 2;
    bar->x = -global.halfStageWidth;
    bar->scaleX = 0;
    startFrames<&GameLoader::animate>();
}

void GameLoader::init(double loadRatio) {
    ratio = loadRatio;
    // Fills the bar at once, so only the closing is left to animate.
    if (ratio == 1)
        bar->scaleX = 1;
}

void GameLoader::animate() {
    approach(scaleY, ratio == 1 ? 0 : 1, EASING);
    approach(bar->scaleX, ratio, EASING);
    if (scaleY <= CLOSED_SCALE)
        dispose();
}

} // namespace qv
