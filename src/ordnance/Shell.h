#pragma once

#include "ordnance/Ordnance.h"

namespace qv {

// A flak shell. Each time it is added to the stage it rises from the middle of the bottom edge, toward where
// the player will be if he holds his course, and bursts there.
class Shell : public Ordnance {
public:
    Shell();

private:
    void onAddedToStage() override;
    void onWorldMoved(Point shift);
    void aim(Point shift);
    void fly();
    void closeIn();
    void placeAirframe();
    void onHit(const Hit& hit) override;
    void burst();
    void onGameOver(BattleResult result);
    void onVictory();

    Ref<Image> bodyTrace;
    std::optional<Point> target; // none until it has aimed
    Point velocity;
    int frCnt = 0;
    int frCntLim = 0;               // the trace shrinks after this frame
    bool isMachineGunFlash = false; // the fuse has flashed
    bool isGameOver = false;
    bool isMuteExplosionSound = false; // for the rest of the battle
};

} // namespace qv
