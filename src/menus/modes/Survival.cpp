/*
 * Fills the locked screen with still pictures of the mode's labels and a dimmed leaderboard sign.
 */
#include "menus/modes/Survival.h"

namespace qv {

Survival::Survival() : LockedMode(GameMode::Survival) {
    content->addCentred<MenuImage>(TITLE_AT, "UI_timerLabel_x3");
    content->addCentred<MenuImage>({90, -198}, "UI_wavesLabel_x3");
    content->addCentred<MenuImage>({0, -86}, "UI_lockedLabel_x3");

    // One node holds label and plate, so a single alpha dims both. It takes no taps, because
    // LockedMode makes the whole picture untouchable.
    const Ref<Node> leaderboard = content->add<Node>();
    leaderboard->y = 70;
    leaderboard->alpha = 0.5;
    leaderboard->addCentred<MenuImage>({}, "UI_leaderboardBtnLabel_x3");
    leaderboard->addCentred<MenuImage>({}, "UI_gamemodePl_x3");
}

} // namespace qv
