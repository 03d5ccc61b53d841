#pragma once

#include "world/DigitStrip.h"

namespace qv {

// The price of an upgrade cell: a coin and a figure, centred together on the node's position.
class UpgradeMoney : public Node {
public:
    UpgradeMoney();

    void setNum(int num);
    int num() const { return figure->num(); }

private:
    Ref<DigitStrip> figure;
};

} // namespace qv
