#include "menus/map/DayRow.h"

#include "app/Global.h"

#include <algorithm>

namespace qv {

namespace {

constexpr double BUTTONS_Y = -232;
// On a short screen the row sits lower, where its stars clear the hangar button and the money.
constexpr double LEAST_ROOM_ABOVE = 124; // px

} // namespace

DayRow::DayRow(int page) : centrePage(page) {
    for (const Place side : {Place::Left, Place::Centre, Place::Right})
        buttons.at(signOf(side) + 1) = addButton(pageBeside(page, side), side);
}

Ref<DayBtn> DayRow::addButton(int page, Place side) {
    const Ref<DayBtn> button = add<DayBtn>(page, side);
    button->x = signOf(side) * global.halfStageWidth;
    button->y = std::max(BUTTONS_Y, LEAST_ROOM_ABOVE - global.halfStageHeight);
    return button;
}

void DayRow::slide(Place from, double delay, double seconds) {
    const auto [left, centre, right] = buttons;
    centrePage = pageBeside(centrePage, from);
    const Ref<DayBtn> entering = addButton(pageBeside(centrePage, from), from);
    entering->x *= 2;
    Ref<DayBtn> leaving;
    if (from == Place::Right) {
        buttons = {centre, right, entering};
        leaving = left;
    } else {
        buttons = {entering, left, centre};
        leaving = right;
    }

    const auto moveToPlace = [&](DayBtn& button, int place) -> Tween& {
        return tween(button, seconds, Ease::Out).x(place * global.halfStageWidth).delay(delay);
    };
    for (const Place side : {Place::Left, Place::Centre, Place::Right}) {
        DayBtn& button = *buttons.at(signOf(side) + 1);
        moveToPlace(button, signOf(side)).onStart([&button, side] { button.switchTo(side); });
    }
    moveToPlace(*leaving, -2 * signOf(from)).onComplete([button = leaving.get()] { button->dispose(); });
    recentre(delay, seconds);
}

void DayRow::recentre(double delay, double seconds) {
    tween(*this, seconds, Ease::Out).x(0).delay(delay);
}

} // namespace qv
