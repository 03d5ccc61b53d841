#pragma once

#include "display/Node.h"
#include "world/Events.h"

namespace qv {

// What battle objects may ask of the battle scene. They find it with battleOf.
class BattleHost {
public:
    virtual ~BattleHost() = default;

    // Ends the battle; only the first call decides. The delay, in seconds, holds back a victory.
    virtual void gameOver(BattleResult res, double delayTime) = 0;
    // Nothing is left to fight: the battle waits for its last crates.
    virtual void gameOver0(BattleResult res) = 0;
    // Milliseconds since the battle began.
    virtual int getTimeOnLevel() const = 0;

    // The zeppelin, or a fighter that it launched, has been destroyed.
    virtual void decCurrentEnemyHealth(bool isZeppelin) = 0;
    virtual void launchZeppelinFighter(int frameID, double rotation, Point point) = 0;
    // Counts the nuclear bombs and warheads in the air.
    virtual void nuclearsIncDec(int cnt) = 0;
    // Holds the first enemy ahead of the player, beyond the right edge.
    virtual void setXFighter0() = 0;
    // Takes a destroyed bomber out of its group.
    virtual void delBomber(const Node& bomber) = 0;
    // Scatters the mine field, if there is one. The mine that went off may be null.
    virtual void flyMinesApart(Node* mine) = 0;
    // Lets the clouds leave over the top edge for good.
    virtual void toggleIsEndOfCloudsShuffle() = 0;
};

// Null for a node that is not inside a battle.
inline BattleHost* battleOf(const Node& node) {
    return node.ancestor<BattleHost>();
}

} // namespace qv
