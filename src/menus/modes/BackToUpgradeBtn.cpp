/*
 * Draws the button and lays a transparent quad over the picture to set the area that takes
 * touches.
 */
#include "menus/modes/BackToUpgradeBtn.h"

#include "menus/common/MenuImage.h"

namespace qv {

namespace {

constexpr Point TOUCH_AREA{120, 36};

} // namespace

BackToUpgradeBtn::BackToUpgradeBtn() {
    addCentred<MenuImage>({}, "UI_backToUpgradeBtn_x3");
    addCentred<Quad>({}, TOUCH_AREA.x, TOUCH_AREA.y)->alpha = 0;
}

} // namespace qv
