#pragma once

#include "display/MovieClip.h"
#include "menus/common/PushButton.h"
#include "menus/hangar/UpgradeLine.h"
#include "menus/hangar/UpgradeMoney.h"
#include "menus/hangar/UpgradeNum.h"

namespace qv {

// A cell of the hangar's grid, which sells the next step of one upgrade. The whole cell is the button.
class UpgradeItem : public PushButton {
public:
    static constexpr double SIDE = 136;

    explicit UpgradeItem(const UpgradeLine& sold);

    // Shows the level owned and the price of the next; at the maximum only the level remains.
    void refresh();

    int shownNumber() const { return number->num(); }
    int shownPrice() const { return price->num(); }

private:
    bool acceptsPress() const override { return !line.isAtMaximum(); }
    void act() override;
    void easeParts();

    const UpgradeLine& line;
    Ref<UpgradeMoney> price;
    Ref<MovieClip> unit; // under the number; not every cell has one
    Ref<UpgradeNum> number;
};

} // namespace qv
