#pragma once

#include "app/Root.h"
#include "menus/money/MoneyHost.h"

namespace qv {

// The home screen of a game mode: the money counter, the way back to the hangar, and the row of modes.
class ModeHost : public MoneyHost {
protected:
    static constexpr double FADE_TIME = 0.5; // of the controls, seconds

    // Adds the row and the hangar button. Like the counter, they are transparent until faded in.
    void addControls(GameMode ownMode);
    void fadeControlsTo(double opacity);

    virtual void toUpgrade();

private:
    void toAnotherGameMode(const GameMode& mode);

    Ref<Node> gameModesBtns;
    Ref<Node> backToUpgradeBtn;
};

} // namespace qv
