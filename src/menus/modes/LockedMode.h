#pragma once

#include "menus/common/MenuImage.h"
#include "menus/modes/ModeHost.h"

namespace qv {

// A glimpse of a mode that cannot be played, behind a padlock.
class LockedMode : public ModeHost {
protected:
    explicit LockedMode(GameMode mode);

    static constexpr Point TITLE_AT{0, -232};

    Ref<Node> content; // under the padlock
};

} // namespace qv
