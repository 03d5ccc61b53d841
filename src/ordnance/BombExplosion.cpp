/*
 * Shows a glow along the bottom edge together with the ground's health bar, started afresh by init
 * for each bomb. The remaining health picks the frame step: flash fades and leaves the tree, while
 * collapse has no end of its own.
 */
#include "ordnance/BombExplosion.h"

#include "app/Global.h"
#include "app/Root.h"

#include <algorithm>

namespace qv {
namespace {

constexpr double FLASH_HEIGHT = 150;
constexpr int FLASH_FRAMES = 30;
constexpr double MAX_SINK_SPEED = 40; // px a frame

double aboveBottom(double height) {
    return global.halfStageHeight - height;
}

double lineY(double height) {
    return aboveBottom(height) - global.longScreenArrowDY;
}

} // namespace

BombExplosion::BombExplosion()
    : bg(addCentred<Quad>({}, global.stageWidth + 16, FLASH_HEIGHT)), healthLine(make<GroundHealthLine>()) {
    bg->setVerticalGradient({.alpha = 0}, {.alpha = 0.4});
}

void BombExplosion::init(double kGroundHealth) {
    bg->alpha = 1;
    // The quad is centred on its position, so its top edge starts level with the bottom of the
    // screen.
    bg->y = aboveBottom(-FLASH_HEIGHT / 2);
    healthLine->init(kGroundHealth);
    healthLine->y = lineY(50);
    addChild(healthLine);
    frCnt = FLASH_FRAMES;

    if (kGroundHealth == 0) {
        bg->scaleY = 3;
        incBgY = 1;
        // A flash still running from an earlier bomb would pull at the same position and take the
        // node out of the tree.
        stopAllFrames();
        startFrames<&BombExplosion::collapse>();
        Root::sounds->playANESound(Effect::GroundDestroyed);
        return;
    }
    startFrames<&BombExplosion::flash>();
    // Bombs that land less than three flash frames apart share one sound.
    if (soundCnt == FRAMES_BETWEEN_SOUNDS)
        Root::sounds->playANESound(Effect::GroundExplosion);
    soundCnt = 0;
}

void BombExplosion::flash() {
    approach(bg->y, aboveBottom(65), 0.1);
    bg->alpha -= 0.05;
    healthLine->springToward(lineY(55));
    soundCnt = std::min(soundCnt + 1, FRAMES_BETWEEN_SOUNDS);
    // The glow is gone after 20 frames at 0.05 each; the remaining ones give the bar time to
    // settle.
    if (frCnt-- < 0) {
        stopAllFrames();
        removeFromParent();
    }
}

// The flash surges up over the lower half of the screen and sinks back.
void BombExplosion::collapse() {
    approach(healthLine->y, lineY(150), 0.1);
    approach(bg->y, aboveBottom(300), 0.1);
    bg->y += incBgY;
    if (incBgY < MAX_SINK_SPEED)
        incBgY *= 1.1;
}

} // namespace qv
