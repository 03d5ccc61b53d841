#pragma once

#include "app/NoValue.h"

namespace qv {

enum class EnemyKind {
    Fighter0,
    Fighter1,
    Fighter2,
    Fighter3,
    Fighter4,
    Fighter5,
    Fighter6,
    Fighter7,
    Bomber0,
    Bomber1,
    HeavyBomber,
    Minelayer,
};

constexpr bool isFighter(EnemyKind kind) {
    return kind <= EnemyKind::Fighter7;
}

// One enemy of a day: where it starts, in scene coordinates, and when it is let in.
struct EnemyEntry {
    static constexpr double NEVER_BY_HEALTH = -NO_VALUE; // the zeppelin launches it
    static constexpr double ALREADY_IN_PLAY = -1;        // only in the copy kept for a resumed battle

    EnemyKind kind = EnemyKind::Fighter0;
    double x = 0;
    double y = 0;
    double rotation = 0;
    // 0, 1, 2... in the opening group; a later wave enters when the health in play is down to 0.1, 1.1...
    double entryHealth = 0;
    double kHealth = 1;
    bool isStraightFlight = false;
    bool hasJetEngine = false;

    bool operator==(const EnemyEntry&) const = default;
};

} // namespace qv
