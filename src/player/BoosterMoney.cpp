#include "player/BoosterMoney.h"

#include "app/Root.h"

namespace qv {
namespace {

constexpr int MAX_DIGITS = 4;
constexpr double FIGURE_X = 5; // from the middle of the coin

} // namespace

BoosterMoney::BoosterMoney() {
    icon->addCentred<Image>({0, 4.33}, Root::assetsLevels->texture("levelMoneySmall_x3"));
    figure = icon->add<DigitStrip>(PRICE_DIGITS, MAX_DIGITS);
    figure->x = FIGURE_X;
    setScale(1.3);
}

void BoosterMoney::init(const PickedData& picked) {
    launch(picked.point, -20);
    figure->setNum(picked.money);
    icon->x = 2 - (FIGURE_X + figure->figureWidth()) / 2;
}

} // namespace qv
