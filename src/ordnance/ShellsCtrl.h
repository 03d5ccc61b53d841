#pragma once

#include "display/Node.h"

namespace qv {

// The flak battery's firing clock: sends FIRED every incLim + 1 frames until the battle is won. In lead mode
// it also holds the day's first enemy beyond the right edge until the player has flown past the flak.
class ShellsCtrl : public Node {
public:
    ShellsCtrl(int framesBetweenShots, bool isLeadCtrl);

private:
    void count();
    void followPlayer(Point shift);

    int incLim;
    int inc = 0;
    double travel = 0; // the player's net way to the right
};

} // namespace qv
