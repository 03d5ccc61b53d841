#pragma once

#include "menus/modes/LockedMode.h"

namespace qv {

// The duel mode's screen: two aces face each other, each under a sky of his own.
class Pvp : public LockedMode {
public:
    Pvp();
};

} // namespace qv
