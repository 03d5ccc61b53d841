#pragma once

#include "display/Node.h"

#include <optional>
#include <vector>

namespace qv {

class EnemyFighter;

// Holds a group of fighters level, just ahead of the player, until all of them are on the screen.
// Then it disposes of itself.
class StrightFlightCtrl : public Node {
public:
    StrightFlightCtrl();

    void addFighter(const Ref<EnemyFighter>& fighter);

private:
    struct Held {
        Ref<EnemyFighter> fighter;
        int xSt = 0; // it cannot get further ahead than this
    };

    void hold();

    std::vector<Held> fightersArr;
    std::optional<double> prefFighterX; // of the last one that was added inside the right edge
};

} // namespace qv
