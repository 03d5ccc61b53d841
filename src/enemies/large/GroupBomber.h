#pragma once

#include "app/EnemyEntry.h"
#include "enemies/large/Bomber.h"

namespace qv {

// A bomber that flies under EnemyBombersCtrl and bombs whenever it dives.
class GroupBomber : public Bomber {
public:
    // The controller's orders.
    void moveLead(double dy) { aircraft.leadPointY += dy; }
    void setFreeze(EdgeFreeze freeze) { aircraft.freeze = freeze; }

protected:
    struct BombBay {
        Point bombStart;     // in the bomber's frame
        int shortestGap = 0; // frames between two bombs
    };

    GroupBomber(const Setup& setup, EnemyKind kind, BombBay bay);

    void runBombs();
    virtual void giveUpPayload() { endBombRun(); }

private:
    void onAddedToStage() override;
    void onShotDown() override;
    void onGameOver() override;

    void dropBomb();
    void endBombRun();
    void saveRow() const;

    int id;
    EnemyKind kind;
    BombBay bay;
    BombDropData dropData;
    int bombFrCounter = 0;     // frames since the last bomb
    int bombFrCounterLim = 10; // and before the next
    int bombsCnt = 0;          // of the current run
};

} // namespace qv
