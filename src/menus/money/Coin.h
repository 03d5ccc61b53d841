#pragma once

#include "world/Pool.h"

namespace qv {

class Money;

enum class CoinFlow { Payment, Income };

// A coin that drops out of the counter or falls onto it. It leaves its parent when it has faded.
class Coin : public Pooled {
public:
    explicit Coin(const Money& counter);

    // Sets off from where it stands.
    void init(CoinFlow dir);

private:
    void dropOut();
    void fallIn();
    void onRemovedFromStage() override { endUse(); }

    const Money& money;
    double ySt = 0; // where its way ends
    bool hasLanded = false;
};

} // namespace qv
