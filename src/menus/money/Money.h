#pragma once

#include "app/NoValue.h"
#include "menus/money/Coin.h"
#include "world/DigitStrip.h"

namespace qv {

class MoneyHost;

// The counter of the banked money. Its origin is the right end of its figure.
class Money : public Node {
public:
    explicit Money(MoneyHost& scene);

    // Banks an income or, with a negative number, makes a payment, and counts the figure to the new total.
    // False for 0 and for a payment that is not covered. Every call saves and clears the pending income.
    bool moneyIncDec(int num);
    // Freezes the count and the shake where they are.
    void stopEFs();

    int shownTotal() const { return figure->num(); }
    // In the host's coordinates.
    Point iconPosition() const { return position() + Point{imgs->x, 0}; }

private:
    // The figure's way from one total to another.
    struct Count {
        CoinFlow dir = CoinFlow::Payment;
        int from = 0;
        int to = 0;
        int steps = 0;
        int step = 0;

        bool isOver() const { return step >= steps; }
    };

    void onAddedToStage() override;
    void init(int num);

    void startIncome(int oldTotal);
    void startPayment(int oldTotal);
    void refuse();
    void startStepping();

    void playPrelude();
    void countAndShake();
    void emitCoin();
    void stepFigure();
    void swing();

    MoneyHost& host;
    Ref<Node> imgs;
    Ref<DigitStrip> figure;

    Count count;
    int frCnt = NO_VALUE; // frames since the last step
    int frCnt0 = 0;       // frames of the prelude

    Point rest;
    Point shakeSpeed; // px a frame
};

} // namespace qv
