#pragma once

#include "menus/common/Button.h"

#include <array>

namespace qv {

// A card of the hangar's carousel: one model's blueprint under its name. Beside the card on show it is a
// button, which a tap or a pull brings to the centre.
class UpgradeMC : public Button {
public:
    explicit UpgradeMC(int model);

    // The fill marks the owned model.
    void setCurrent(bool isCurrent) { fillAlpha = isCurrent ? 1 : 0; }
    bool isCurrent() const { return fillAlpha > 0; }

private:
    bool acceptsPress() const override { return !isOnShow(); }
    void onPressed() override;
    void onDragged(const Touch& touch) override;
    void onReleased() override;

    bool isOnShow() const;
    void easeParts();

    int id;
    Ref<Node> body;
    Ref<Node> fill;
    Ref<Node> nameLabel;
    std::array<Ref<Node>, 2> arrows;
    double fillAlpha = 0;
    bool isPulledIn = false; // this press ends by a pull, not by the finger lifting
};

} // namespace qv
