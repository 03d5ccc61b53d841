#pragma once

#include "menus/modes/LockedMode.h"

namespace qv {

// The survival mode's screen: a clock that never starts.
class Survival : public LockedMode {
public:
    Survival();
};

} // namespace qv
