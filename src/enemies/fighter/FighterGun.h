#pragma once

#include "app/EnemyEntry.h"

#include <span>

namespace qv {

// One of a fighter's forward guns.
struct FighterGun {
    double (*offsetAt)(double bank); // along the wing, as it is drawn at that bank
    double extraDistance = 0;        // its bullets start this much further ahead
};

// In the order in which they fire.
std::span<const FighterGun> fighterGunsOf(EnemyKind kind);

} // namespace qv
