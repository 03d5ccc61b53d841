#pragma once

#include "playtest/Session.h"
#include "world/Events.h"

#include <iosfwd>

namespace qv::playtest {

inline constexpr int LONGEST_BATTLE = 36000; // frames

enum class Player { Autopilot, Idle };

struct BattleReport {
    int day = 0;
    std::optional<BattleResult> result; // none if undecided
    int frames = 0;
    int stars = 0;
    int income = 0;

    bool isWon() const {
        return result == BattleResult::EnemiesBeaten || result == BattleResult::ZeppelinBeaten;
    }
};

// One JSON object, without a line end.
std::ostream& operator<<(std::ostream& out, const BattleReport& report);

// From the splash to the first frame of a day's battle. A day that is still locked is opened first.
void enterDay(Session& session, int day);

// Plays the battle that is up until its scene has handed over. `playFrame` takes the place of a plain step.
BattleReport playBattle(Session& session, Player player, int frameLimit = LONGEST_BATTLE,
                        const std::function<void()>& playFrame = {});

// Both, in a session of its own.
BattleReport playDay(int day, Player player, const SessionOptions& options);

} // namespace qv::playtest
