/*
 * Builds a centred row of stars, turns the finger's x into the number lit, and sends
 * RATING_CHANGED once litCount() is up to date.
 */
#include "menus/dialog/RatingStars.h"

#include "display/Quad.h"

#include <algorithm>

namespace qv {

namespace {

constexpr double PITCH = 50;
constexpr double STAR_RADIUS = 20;
constexpr double TOUCH_HEIGHT = 150;

} // namespace

RatingStars::RatingStars(int earlierRating) : lit(std::clamp(earlierRating, 0, STAR_COUNT)) {
    for (int i = 0; i < STAR_COUNT; ++i) {
        stars[i] = add<RatingStar>();
        // Five stars 50 px apart stand at -100, -50, 0, 50 and 100.
        stars[i]->x = PITCH * (i - (STAR_COUNT - 1) / 2.0);
        stars[i]->fadeIn(i, i < lit);
    }
    addCentred<Quad>({}, PITCH * STAR_COUNT, TOUCH_HEIGHT)->alpha = 0;
    listen<&RatingStars::onTouch>(*this, TOUCH);
}

void RatingStars::onTouch(const Touch& touch) {
    const double fingerX = globalToLocal(touch.position).x;
    lit = 0;
    for (const Ref<RatingStar>& star : stars) {
        // A star lights once the finger passes its left edge, so x = 0 lights three and anything
        // left of -120 lights none.
        const bool isLit = star->x - STAR_RADIUS < fingerX;
        star->setState(isLit);
        lit += isLit;
    }
    send(RATING_CHANGED);
}

} // namespace qv
