/*
 * Brings the settings buttons in one after another and folds the sound and rating buttons away
 * when asked to close, after which the menu disposes of itself. The sound button needs no word
 * from toggleSound, as it reads the global setting itself.
 */
#include "menus/settings/SubMenu.h"

#include "app/Global.h"
#include "app/Root.h"
#include "menus/common/BackToLevelBtn.h"
#include "menus/dialog/Continue.h"
#include "menus/settings/LevelSubMenuBtn.h"

namespace qv {

namespace {

struct Slot {
    double y;
    double delay; // seconds
};

constexpr Slot SOUND_SLOT{.y = -33, .delay = 0.1};
constexpr Slot RATE_SLOT{.y = -114, .delay = 0.15};
constexpr Slot BACK_SLOT{.y = -182, .delay = 0.2};

constexpr double FOLDED_Y = -28;
constexpr double FOLD_TIME = 0.3; // seconds
constexpr double FOLD_LAG = 0.02; // seconds between the buttons

void toggleSound() {
    global.isSoundOff = !global.isSoundOff;
    global.save();
    Root::sounds->allSoundsVolumeCtrl();
}

} // namespace

SubMenu::SubMenu(bool isBlack)
    : btn0(make<LevelSubMenuBtn>(LevelSubMenuBtn::Icon::Sound, isBlack, toggleSound)),
      btn1(make<LevelSubMenuBtn>(LevelSubMenuBtn::Icon::Rate, isBlack, [this] { toRate(); })) {
    const auto bringIn = [this](const Ref<Node>& button, const Slot& slot) {
        button->y = slot.y;
        // Copies the reference, since nothing else here holds the back button until it is added.
        delayCall(slot.delay, [this, button] { addChild(button); });
    };
    bringIn(btn0, SOUND_SLOT);
    bringIn(btn1, RATE_SLOT);
    bringIn(make<BackToLevelBtn>(), BACK_SLOT);
    listen<&SubMenu::hide>(*this, MENU_CLOSE_ASKED);
}

void SubMenu::toRate() {
    // Cancels the menu's own offset, so the dialog stands at the height of the parent's origin.
    add<Continue>(DialogType::Rating, WHITE, true)->y = -y;
}

void SubMenu::hide() {
    // Keeps a tap from starting an action while the menu folds.
    touchable = false;
    const auto fold = [this](Node& button) -> Tween& {
        return tween(button, FOLD_TIME, Ease::Out).scale(0).y(FOLDED_Y).alpha(0);
    };
    fold(*btn1);
    // The sound button starts 0.02 s later and so ends last, at 0.32 s, which is why the disposal
    // hangs on it.
    fold(*btn0).delay(FOLD_LAG).onComplete([this] { dispose(); });
}

} // namespace qv
