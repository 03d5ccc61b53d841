#pragma once

#include "menus/common/Button.h"

namespace qv {

// Climbs from the released button.
inline constexpr Event<> HANGAR_ASKED{"hangarAsked"};

class BackToUpgradeBtn : public Button {
public:
    BackToUpgradeBtn();

private:
    void onReleased() override { send(HANGAR_ASKED); }
};

} // namespace qv
