/*
 * Lays an outline and a fill on the same spot and tells a star's state by their alphas alone: lit
 * shows both in full, unlit shows the outline at half strength and no fill.
 */
#include "menus/dialog/RatingStar.h"

#include "menus/common/MenuImage.h"

namespace qv {

namespace {

constexpr double DARK_OUTLINE_ALPHA = 0.5;

constexpr double FADE_TIME = 0.6;       // seconds
constexpr double FIRST_DELAY = 0.5;     // seconds
constexpr double DELAY_PER_STAR = 0.05; // seconds

} // namespace

RatingStar::RatingStar()
    : outline(addCentred<MenuImage>({}, "continueStar0_x3")),
      fill(addCentred<MenuImage>({}, "continueStar1_x3")) {
    outline->alpha = 0;
    fill->alpha = 0;
}

void RatingStar::fadeIn(int id, bool isLit) {
    // Star 0 waits 0.5 s and star 4 waits 0.7 s, so the row appears from one end to the other.
    const double delay = FIRST_DELAY + DELAY_PER_STAR * id;
    tween(*outline, FADE_TIME, Ease::Out).alpha(isLit ? 1 : DARK_OUTLINE_ALPHA).delay(delay);
    tween(*fill, FADE_TIME, Ease::Out).alpha(isLit ? 1 : 0).delay(delay);
}

void RatingStar::setState(bool isLit) {
    // A fade still to come would undo the player's choice.
    outline->cancelTweens();
    fill->cancelTweens();
    outline->alpha = isLit ? 1 : DARK_OUTLINE_ALPHA;
    fill->alpha = isLit ? 1 : 0;
}

} // namespace qv
