#pragma once

#include "app/EnemyEntry.h"
#include "enemies/Enemy.h"
#include "enemies/fighter/FighterPilot.h"
#include "enemies/fighter/FighterType.h"
#include "world/Blast.h"
#include "world/EdgeArrow.h"
#include "world/HitGeometry.h"
#include "world/SmoothingFilter.h"
#include "world/StreakTrigger.h"

namespace qv {

// The commonest enemy, in eight kinds: it chases a lead point, usually the player, and fires at it.
class EnemyFighter : public Enemy {
public:
    struct Options {
        EnemyKind kind = EnemyKind::Fighter0;
        int id = 0;                        // its entry in the day's formation, and its arrow slot
        bool isAirliner = false;           // it hunts the airliner
        bool isLeaded = false;             // while out of sight it keeps to the day's bombers
        bool isLeadedByShellsCtrl = false; // it runs ahead to the right until the flak lets it go
        int MCMachineGunCount = 1;
        double kHealth = 1;
        bool isJetEngine = false; // it carries a jet pod
    };

    explicit EnemyFighter(const Options& options);

    // For a fighter that the zeppelin launches: it starts at this roll frame, and reports its own death.
    void initFrame(int frame);

    bool isAlive() const { return health > 0; }

    int rotSign = 0;           // the way it turns: -1, 0 or 1
    bool isNotAligned = false; // the battle has yet to line it up
};

} // namespace qv
