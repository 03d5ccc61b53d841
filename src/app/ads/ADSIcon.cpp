/*
 * Grows the icon and its ring into view, closes the ring frame by frame, and after a long wait
 * brings in the close button, all driven by one frame counter.
 */
#include "app/ads/ADSIcon.h"

#include "app/Global.h"
#include "app/Root.h"
#include "app/ads/CloseADSBtn.h"
#include "display/Approach.h"

namespace qv {

namespace {

constexpr double EASING = 0.3;
constexpr Point ICON_CENTRE{-0.5, 0};

constexpr double RING_START_SCALE = 0.5;
constexpr double RING_SCALE = 0.93;
constexpr double RING_ALPHA = 0.5;
constexpr int EMPTY_RING = 50;
constexpr int RING_STEP = 2;

constexpr double BUTTON_INSET = 30;
constexpr int BUTTON_AFTER_FRAME = 500;
constexpr int LAST_FRAME = 560;

} // namespace

ADSIcon::ADSIcon(std::function<void()> onClose)
    : img(addCentred<Image>(ICON_CENTRE, Root::assetsLevels->texture("ADSIcon_x3"))),
      healthCircle(addCentred<MovieClip>({}, Root::assetsLevels->textures("healthCircle_"))),
      closeBtn(add<CloseADSBtn>(std::move(onClose))) {
    img->setScale(0);
    healthCircle->alpha = 0;
    healthCircle->setScale(RING_START_SCALE);
    healthCircle->setFrame(EMPTY_RING);
    // The position is counted from the stage's centre and lies 30 units in from two edges.
    closeBtn->moveTo({global.halfStageWidth - BUTTON_INSET, BUTTON_INSET - global.halfStageHeight});
    closeBtn->setScale(0);
    startFrames<&ADSIcon::animate>();
}

void ADSIcon::animate() {
    ++frCnt;
    approachScale(*img, 1, EASING);
    approachScale(*healthCircle, RING_SCALE, EASING);
    approach(healthCircle->alpha, RING_ALPHA, EASING);
    // The frame runs down from 50 in twos: 48 on the first call, 0 on the 25th.
    healthCircle->setFrame(EMPTY_RING - RING_STEP * frCnt);
    if (frCnt > BUTTON_AFTER_FRAME)
        approachScale(*closeBtn, 1, EASING);
    // The button starts to grow at frame 501, which leaves it 60 frames before the animation ends.
    if (frCnt == LAST_FRAME)
        stopAllFrames();
}

} // namespace qv
