/*
 * Keeps three buttons, for the page on show and its neighbours, and slides them along when the
 * page changes. The references rotate at once while the tweens catch up, so the members already
 * describe the new arrangement during the movement.
 */
#include "menus/map/DayRow.h"

#include "app/Global.h"

#include <algorithm>

namespace qv {

namespace {

constexpr double BUTTONS_Y = -232;
// On a short screen the row sits lower, where its stars clear the hangar button and the money.
constexpr double LEAST_ROOM_ABOVE = 124; // px

} // namespace

DayRow::DayRow(int page)
    : centrePage(page), dayBtnPrev(addButton(pageBeside(page, Place::Left), Place::Left)),
      dayBtnCurrent(addButton(page, Place::Centre)),
      dayBtnNext(addButton(pageBeside(page, Place::Right), Place::Right)) {}

Ref<DayBtn> DayRow::addButton(int page, Place side) {
    Ref<DayBtn> button = add<DayBtn>(page, side);
    button->x = signOf(side) * global.halfStageWidth;
    // With a half height of 240 the row stands at -116; from 356 up it stays at -232.
    button->y = std::max(BUTTONS_Y, LEAST_ROOM_ABOVE - global.halfStageHeight);
    return button;
}

void DayRow::slide(Place from, double delay, double seconds) {
    centrePage = pageBeside(centrePage, from);
    const Ref<DayBtn> dayBtnAnother = addButton(pageBeside(centrePage, from), from);
    dayBtnAnother->x *= 2;

    Ref<DayBtn>& ahead = from == Place::Right ? dayBtnNext : dayBtnPrev;
    Ref<DayBtn>& behind = from == Place::Right ? dayBtnPrev : dayBtnNext;
    // Held separately because the next line overwrites the slot. Sliding from the right on page 5,
    // button 4 leaves, 5 and 6 move one place left, and 7 enters from twice the half width.
    const Ref<DayBtn> leaving = behind;
    behind = dayBtnCurrent;
    dayBtnCurrent = ahead;
    ahead = dayBtnAnother;

    const auto moveToPlace = [&](DayBtn& button, int place) -> Tween& {
        return tween(button, seconds, Ease::Out).x(place * global.halfStageWidth).delay(delay);
    };
    const auto takeRole = [&](DayBtn& button, Place side) {
        // The role changes when the tween starts, not now, so a button keeps its old look through
        // the delay.
        moveToPlace(button, signOf(side)).onStart([&button, side] { button.switchTo(side); });
    };
    takeRole(*dayBtnPrev, Place::Left);
    takeRole(*dayBtnCurrent, Place::Centre);
    takeRole(*dayBtnNext, Place::Right);
    moveToPlace(*leaving, -2 * signOf(from)).onComplete([button = leaving.get()] { button->dispose(); });
    recentre(delay, seconds);
}

void DayRow::recentre(double delay, double seconds) {
    tween(*this, seconds, Ease::Out).x(0).delay(delay);
}

} // namespace qv
