#pragma once

#include "enemies/large/Bomber.h"

namespace qv {

// The unarmed minelayer. It waits above the screen until the player has climbed through the mine field.
class EnemyBomber3 : public Bomber {
public:
    EnemyBomber3(int id, int MCMachineGunCount);

private:
    void onAddedToStage() override;
    void wait() { aircraft.reportEngines(); }
    void onTargetReached();

    void fly() override;
    void steer();
    void layMines();

    double rotLim = 1.5;       // the heading at which it turns back
    int bombFrCounter = 0;     // frames since the last mine
    int bombFrCounterLim = 60; // and before the next
};

} // namespace qv
