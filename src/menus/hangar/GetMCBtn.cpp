/*
 * Shows a price between the two halves of a label, all tinted in the model's light colour, and
 * passes a tap on to Upgrade::getMC. The constructor sets no price, so setColorAndMoney must run
 * before the button is seen.
 */
#include "menus/hangar/GetMCBtn.h"

#include "menus/common/MenuImage.h"
#include "menus/hangar/Upgrade.h"

namespace qv {

namespace {

constexpr int MAX_DIGITS = 5;
constexpr double PRICE_SCALE = 1.7;
constexpr double PRICE_PEN = 5; // from the price's origin to its first digit, unscaled
constexpr Point PRICE_AT{-59, -0.3};

// The longest price needs more room between the label's halves.
constexpr double LONG_PRICE_X = -65;
constexpr double LONG_PRICE_PARTING = 5;

} // namespace

GetMCBtn::GetMCBtn()
    : plate(btn->addCentred<MenuImage>({}, "UI_dayPl_x3")),
      p0(btn->addCentred<MenuImage>({}, "UI_getMCBtn_p0_x3")),
      p1(btn->addCentred<MenuImage>({}, "UI_getMCBtn_p1_x3")),
      price(btn->add<DigitStrip>(PRICE_DIGITS, MAX_DIGITS)) {
    price->setScale(PRICE_SCALE);
    price->moveTo(PRICE_AT);
}

void GetMCBtn::setColorAndMoney(int model) {
    const Color color = lightColorOf(model);
    for (const Ref<Image>& part : {plate, p0, p1})
        part->setColor(color);
    price->setColor(color);
    price->setNum(Root::MC_PRICE.at(model));
    // Must follow setNum, as the bounds depend on the digits. The fixed pivot x keeps the first
    // digit in place for any length: -59 + 5 * 1.7 = -50.5.
    price->setPivot({-PRICE_PEN, price->localBounds().centre().y});

    const bool isLong = price->digitCount() == MAX_DIGITS;
    // Both cases are set, because the same button is relabelled from model to model.
    price->x = isLong ? LONG_PRICE_X : PRICE_AT.x;
    p1->x = isLong ? LONG_PRICE_PARTING : 0;
    p0->x = -p1->x;
}

void GetMCBtn::act() {
    ancestor<Upgrade>()->getMC();
}

} // namespace qv
