#include "menus/money/Coin.h"

#include "menus/common/MenuImage.h"
#include "menus/money/Money.h"

namespace qv {

namespace {

constexpr double DROP_DISTANCE = 100; // px
constexpr double FALL_DISTANCE = 80;  // px
constexpr double FALL_OVERSHOOT = 3;  // px
constexpr double LANDING_ZONE = 5;    // px above the end of the fall

} // namespace

Coin::Coin(const Money& counter) : money(counter) {
    addCentred<MenuImage>({}, "levelMoney_x3");
    touchable = false;
}

void Coin::init(CoinFlow dir) {
    hasLanded = false;
    if (dir == CoinFlow::Payment) {
        ySt = y + DROP_DISTANCE;
        alpha = 1;
        startFrames<&Coin::dropOut>();
    } else {
        ySt = y + FALL_DISTANCE;
        alpha = 0;
        startFrames<&Coin::fallIn>();
    }
}

void Coin::dropOut() {
    approach(y, ySt, 0.05);
    approach(alpha, 0, 0.13);
    if (alpha < 0.05)
        removeFromParent();
}

// The icon moves as the figure grows, so the coin homes in on it.
void Coin::fallIn() {
    approach(x, money.iconPosition().x, hasLanded ? 0.3 : 0.05);
    approach(y, ySt + FALL_OVERSHOOT, 0.15);
    hasLanded = y > ySt - LANDING_ZONE;
    approach(alpha, hasLanded ? 0 : 1, 0.1);
    if (hasLanded && alpha < 0.01)
        removeFromParent();
}

} // namespace qv
