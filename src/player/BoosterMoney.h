#pragma once

#include "player/RisingIcon.h"
#include "world/DigitStrip.h"

namespace qv {

// The coin and the figure that rise from a money crate when it is picked.
class BoosterMoney : public RisingIcon {
public:
    BoosterMoney();

    void init(const PickedData& picked);

private:
    Ref<DigitStrip> figure;
};

} // namespace qv
