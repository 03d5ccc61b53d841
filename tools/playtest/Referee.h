#pragma once

#include "display/Node.h"
#include "world/Events.h"

namespace qv::playtest {

// Hears the result of the battle that is up, from outside the display tree.
class Referee : public Node {
public:
    Referee() { subscribe<&Referee::onGameOver>(GAME_OVER); }

    std::optional<BattleResult> result;

private:
    void onGameOver(const BattleResult& announced) { result = result.value_or(announced); }
};

} // namespace qv::playtest
