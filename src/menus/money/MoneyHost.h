#pragma once

#include "app/Scene.h"
#include "menus/money/Money.h"

#include <functional>

namespace qv {

// A menu scene with the money counter in its top right corner.
class MoneyHost : public Scene {
public:
    // It stands in its corner, but the scene adds it itself, when and where in the order it likes.
    const Ref<Money> money;

    // Banks what the last battle earned; with no income this only saves.
    void creditIncome();
    // Pays and hands over the goods, which reach the disk as one change. False if the money is short.
    bool buy(int price, const std::function<void()>& deliver);

    // Sends off a coin on top of the scene, unless all are under way.
    void newCoin(Point from, CoinFlow dir);

protected:
    static constexpr double TOP_BAR_INSET = 40; // from the screen's top to the counter's centre line, px

    MoneyHost();

    // For the length of a transition: an invisible cover on top takes every touch, and presses are dropped.
    void blockInput();
    void unblockInput();

    const Ref<Quad> inputCover;

private:
    Pool<Coin> coinsArr;
};

} // namespace qv
