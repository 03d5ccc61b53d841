#pragma once

#include "menus/common/PushButton.h"
#include "world/DigitStrip.h"

namespace qv {

// The button that buys the model on show.
class GetMCBtn : public PushButton {
public:
    GetMCBtn();

    // Takes on a model's colour and shows its price.
    void setColorAndMoney(int model);
    int shownPrice() const { return price->num(); }

private:
    void act() override;

    Ref<Image> plate;
    Ref<Image> p0; // the label's halves: a coin before the price, a word after it
    Ref<Image> p1;
    Ref<DigitStrip> price;
};

} // namespace qv
