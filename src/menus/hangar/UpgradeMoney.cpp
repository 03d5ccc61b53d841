/*
 * Keeps a coin and a price centred as one group, whatever the number of digits.
 */
#include "menus/hangar/UpgradeMoney.h"

#include "menus/common/MenuImage.h"

namespace qv {

namespace {

constexpr int MAX_DIGITS = 5;
constexpr Point COIN_AT{0, 4.33};
constexpr double FIGURE_X = 5;

} // namespace

UpgradeMoney::UpgradeMoney() {
    addCentred<MenuImage>(COIN_AT, "levelMoneySmall_x3");
    figure = add<DigitStrip>(PRICE_DIGITS, MAX_DIGITS);
    figure->x = FIGURE_X;
}

void UpgradeMoney::setNum(int num) {
    figure->setNum(num);
    // The figure's width changes with its digits, so the pivot is set anew after each number.
    centrePivot();
}

} // namespace qv
