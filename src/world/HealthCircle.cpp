/*
 * Drives a health ring through one of two courses, chosen by init. A hit sets the picture, pops
 * the ring up and fades it out; full health first winds the picture back to frame 0 and then lets
 * the same fade follow. The frame handler runs until the fade hides the ring.
 */
#include "world/HealthCircle.h"

namespace qv {
namespace {

constexpr int EMPTY_FRAME = 50;
constexpr int REFILL_FRAMES = 100;
constexpr double REST_SCALE = 0.7;

} // namespace

HealthCircle::HealthCircle(double scale, AssetSet set)
    : healthCircle(addCentred<MovieClip>({}, assetsOf(set).textures("healthCircle_"))) {
    healthCircle->setScale(scale);
    setScale(REST_SCALE);
    visible = false;
}

void HealthCircle::init(double kHealth) {
    toFullHealth = kHealth == 1;
    scaleSpeed = toFullHealth ? 0 : 0.2;
    if (!toFullHealth)
        healthCircle->setFrame(EMPTY_FRAME - whole(kHealth * EMPTY_FRAME));
    fade.restart(*this);
    visible = true;
    startFrames<&HealthCircle::onFrame>();
}

void HealthCircle::fill(double kHealth) {
    healthCircle->setFrame(whole(kHealth * EMPTY_FRAME));
}

void HealthCircle::onFrame() {
    if (toFullHealth)
        refill();
    else
        popAndFade();
}

void HealthCircle::refill() {
    ++frCnt;
    if (healthCircle->currentFrame() > 0) {
        // One picture a frame. Even if frame 0 comes early, onRefilled waits until REFILL_FRAMES
        // have been counted.
        healthCircle->setFrame(healthCircle->currentFrame() - 1);
    } else if (frCnt >= REFILL_FRAMES) {
        toFullHealth = false;
        frCnt = 0;
        if (onRefilled)
            onRefilled();
    }
    setScale(scaleX + (1 - scaleX) * 0.2);
}

void HealthCircle::popAndFade() {
    // Acts as a damped spring about scale 1. After a hit at rest the first speed is 0.3 * 0.7 +
    // 0.2 * 0.5 = 0.31, which carries the ring from 0.7 to 1.01 and on past its goal.
    scaleSpeed = (1 - scaleX) * 0.7 + scaleSpeed * 0.5;
    setScale(scaleX + scaleSpeed);
    if (!fade.step(*this))
        return;
    setScale(REST_SCALE);
    stopAllFrames();
    visible = false;
}

} // namespace qv
