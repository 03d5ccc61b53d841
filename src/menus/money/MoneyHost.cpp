/*
 * Places the counter, lends it coins from a fixed pool and settles purchases. The counter calls
 * back into newCoin while it animates, and a transparent cover is added to the scene or removed
 * from it to block and free the input.
 */
#include "menus/money/MoneyHost.h"

#include "app/Global.h"
#include "menus/common/Button.h"

namespace qv {

namespace {

constexpr int COIN_COUNT = 17;
constexpr double COUNTER_INSET = 30; // from the screen's right edge, px

} // namespace

MoneyHost::MoneyHost()
    : money(make<Money>(*this)),
      inputCover(make<Quad>(2 * global.halfStageWidth, 2 * global.halfStageHeight, BLACK)) {
    money->moveTo({global.halfStageWidth - COUNTER_INSET, TOP_BAR_INSET - global.halfStageHeight});
    coinsArr.fill(COIN_COUNT, *money);
    inputCover->centrePivot();
    inputCover->alpha = 0;
}

void MoneyHost::creditIncome() {
    money->moneyIncDec(global.moneyIncome);
}

bool MoneyHost::buy(int price, const std::function<void()>& deliver) {
    bool isPaid = false;
    global.saveAsOne([&] {
        // moneyIncDec saves by itself, so payment and delivery share one saveAsOne. The goods are
        // delivered only after the payment has been accepted.
        isPaid = money->moneyIncDec(-price);
        if (isPaid)
            deliver();
    });
    return isPaid;
}

void MoneyHost::newCoin(Point from, CoinFlow dir) {
    if (const Ref<Coin> coin = coinsArr.take()) {
        // The coin must be placed first, because init works out the end of its way from its
        // current y.
        coin->moveTo(from);
        coin->init(dir);
        addChild(coin);
    }
}

void MoneyHost::blockInput() {
    addChild(inputCover);
    broadcast(CANCEL_PRESSES);
}

void MoneyHost::unblockInput() {
    inputCover->removeFromParent();
}

} // namespace qv
