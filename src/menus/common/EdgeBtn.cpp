/*
 * Lets a held edge button drag its parent row, and eases that row home when the press is
 * cancelled.
 */
#include "menus/common/EdgeBtn.h"

#include <algorithm>

namespace qv {

namespace {

constexpr double PULL_TO_RELEASE = 100; // px
constexpr double SLIDE_BACK_TIME = 0.5; // seconds

} // namespace

void EdgeBtn::dragRow(double dX) {
    Node& row = *parent();
    row.x += dX;
    // The row goes no farther outward than 0: on the left, x 3 with a dX of -5 gives 0.
    row.x = place == Place::Left ? std::max(row.x, 0.0) : std::min(row.x, 0.0);
    if (std::abs(row.x) > PULL_TO_RELEASE)
        onEnded();
}

void EdgeBtn::onCancelled() {
    PushButton::onCancelled();
    letRowSlideBack();
}

void EdgeBtn::letRowSlideBack() {
    tween(*parent(), SLIDE_BACK_TIME, Ease::Out).x(0);
}

} // namespace qv
