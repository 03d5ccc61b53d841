/*
 * Sets out a row of stars, either at rest or popping in on a frame counter.
 */
#include "menus/map/DayStars.h"

#include "menus/common/MenuImage.h"

#include <string>

namespace qv {

namespace {

constexpr double SPACING = 33; // px
constexpr int FRAMES_APART = 9;
// Popping stars use the pictures of triple size, so that they stay sharp when their row is enlarged.
constexpr double POPPED_SCALE = 0.33;
constexpr double STIFFNESS = 0.1;
constexpr double DAMPING = 0.7;

} // namespace

DayStars::DayStars(int earned, bool isAnim) {
    for (int i = 0; i < MAX_STARS; ++i) {
        const std::string name = i < earned ? "UI_starFull" : "UI_starEmpty";
        stars[i].image = addCentred<MenuImage>({(i - 1) * SPACING, 0}, name + (isAnim ? "_x9" : "_x3"));
        stars[i].image->setScale(isAnim ? 0 : 1);
    }
    if (isAnim)
        startFrames<&DayStars::popIn>();
}

void DayStars::popIn() {
    for (int i = 0; i < MAX_STARS; ++i) {
        Star& star = stars[i];
        // The stars are released on frames 0, 9 and 18; until then target and scale are both zero
        // and a star stays invisible.
        if (frCnt == i * FRAMES_APART) {
            star.targetScale = POPPED_SCALE;
            Root::sounds->playANESound(Effect::ButtonPressed);
        }
        // A damped spring: the first steps take the scale from 0 to 0.033 and then to 0.0858, and
        // it swings past 0.33 before settling.
        star.speed = (star.targetScale - star.image->scaleX) * STIFFNESS + star.speed * DAMPING;
        star.image->setScale(star.image->scaleX + star.speed);
    }
    ++frCnt;
}

} // namespace qv
