/*
 * Builds the controls shared by the mode screens and carries out the scene changes they ask for.
 * addControls has to run before fadeControlsTo, which fades the row and the button made there.
 */
#include "menus/modes/ModeHost.h"

#include "app/Global.h"
#include "menus/modes/BackToUpgradeBtn.h"
#include "menus/modes/GameModeBtn.h"

namespace qv {

namespace {

constexpr double ROW_Y = 280;
constexpr double HANGAR_BUTTON_INSET = 75; // from the screen's left edge, px
constexpr double SLIDE_TIME = 0.5;         // seconds

} // namespace

void ModeHost::addControls(GameMode ownMode) {
    gameModesBtns = add<Node>();
    gameModesBtns->y = ROW_Y;
    for (const GameMode mode : {GameMode::Survival, GameMode::Campaign, GameMode::Duel}) {
        // Steps from this screen's own mode, which is 0 and so the centre. On the survival screen
        // campaign is 1 and duel 2, so duel gets no button.
        const int place = static_cast<int>(mode) - static_cast<int>(ownMode);
        if (std::abs(place) <= 1)
            gameModesBtns->add<GameModeBtn>(mode, static_cast<Place>(place));
    }
    backToUpgradeBtn = add<BackToUpgradeBtn>();
    // MoneyHost's constructor has already placed the counter, so the button can line up with it.
    backToUpgradeBtn->moveTo({HANGAR_BUTTON_INSET - global.halfStageWidth, money->y});

    gameModesBtns->alpha = 0;
    backToUpgradeBtn->alpha = 0;
    money->alpha = 0;
    listen<&ModeHost::toAnotherGameMode>(*this, MODE_CHANGE_ASKED);
    listen<&ModeHost::toUpgrade>(*this, HANGAR_ASKED);
}

void ModeHost::fadeControlsTo(double opacity) {
    tween(*money, FADE_TIME, Ease::Out).alpha(opacity);
    tween(*backToUpgradeBtn, FADE_TIME, Ease::Out).alpha(opacity);
    tween(*gameModesBtns, FADE_TIME, Ease::Out).alpha(opacity);
}

void ModeHost::toUpgrade() {
    blockInput();
    Root::instance().slideTo(SceneId::Upgrade, SlideDirection::Right, Ease::Out, SLIDE_TIME);
}

void ModeHost::toAnotherGameMode(const GameMode& mode) {
    // Keeps a second tap from asking for another change while this one runs.
    blockInput();
    Root::instance().toAnotherGameMode(mode);
}

} // namespace qv
