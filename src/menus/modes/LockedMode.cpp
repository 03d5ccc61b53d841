/*
 * Builds a locked screen in layers, with the content lowest, the padlock over it, then the
 * controls and the counter, and fades them in together.
 */
#include "menus/modes/LockedMode.h"

#include "app/Global.h"

namespace qv {

namespace {

constexpr Point PADLOCK_AT{0, -27};

} // namespace

LockedMode::LockedMode(GameMode mode) {
    global.dayType = DayType::Normal;

    const Ref<Node> picture = add<Node>();
    picture->alpha = 0;
    picture->touchable = false;
    // Made before the padlock, so whatever a subclass adds later still lies under it.
    content = picture->add<Node>();
    picture->addCentred<MenuImage>(PADLOCK_AT, "UI_lockedIcon_x3");
    addControls(mode);
    addChild(money);

    tween(*picture, FADE_TIME, Ease::Out).alpha(1);
    fadeControlsTo(1);
}

} // namespace qv
