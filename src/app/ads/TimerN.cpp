/*
 * Shows one digit that grows, fades and then disposes of itself, so the owner has nothing to clean
 * up. The image eases to its full size while the node around it keeps swelling.
 */
#include "app/ads/TimerN.h"

#include "app/Root.h"

#include <string>

namespace qv {

namespace {

constexpr double FULL_SCALE = 0.6;
constexpr double EASING = 0.2;
constexpr double FADE_FROM_SCALE = 0.3;
constexpr double INVISIBLE = 0.01;

// A frame.
constexpr double SWELL = 0.002;
constexpr double FADE = 0.0125;

} // namespace

TimerN::TimerN(int num, Color color)
    : image(
          addCentred<Image>({}, Root::assetsLevels->texture("levelN" + std::to_string(num) + "_x3"), color)) {
    image->setScale(0);
    startFrames<&TimerN::animate>();
}

void TimerN::animate() {
    approach(image->scaleX, FULL_SCALE, EASING);
    image->scaleY = image->scaleX;
    setScale(scaleX + SWELL);
    if (image->scaleX > FADE_FROM_SCALE)
        image->alpha -= FADE;
    // From an alpha of 1, steps of 0.0125 get below 0.01 after 80 fading frames.
    if (image->alpha < INVISIBLE)
        dispose();
}

} // namespace qv
