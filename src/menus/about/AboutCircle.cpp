/*
 * Plays one ring's life: init resets it, and spread widens and fades it each frame until it takes
 * itself off its parent.
 */
#include "menus/about/AboutCircle.h"

#include "display/Approach.h"
#include "menus/common/MenuImage.h"

namespace qv {

namespace {

constexpr double PICTURE_SCALE = 3.7;
constexpr double EASING = 0.1;
constexpr double GONE_ALPHA = 0.01;

} // namespace

AboutCircle::AboutCircle() {
    addCentred<MenuImage>({}, TEXTURE, RED)->setScale(PICTURE_SCALE);
}

void AboutCircle::init() {
    setScale(0);
    // A ring that has faded out still has an alpha below GONE_ALPHA and would vanish at once.
    alpha = 1;
    startFrames<&AboutCircle::spread>();
}

void AboutCircle::spread() {
    approach(alpha, 0, EASING);
    approachScale(*this, 1.2, EASING);
    if (alpha < GONE_ALPHA)
        removeFromParent();
}

} // namespace qv
