#pragma once

#include "enemies/large/GroupBomber.h"
#include "enemies/large/NuclearBomb0.h"
#include "enemies/large/PodHull.h"

namespace qv {

// The heavy bomber, with five turrets and either streams of bombs or one nuclear bomb at a time.
class EnemyBomber2 : public GroupBomber {
public:
    EnemyBomber2(int id, bool isNuclear, double kHealth, int MCMachineGunCount);

private:
    explicit EnemyBomber2(const Setup& setup);

    void fly() override;
    void giveUpPayload() override;

    void swingNuclearBomb();
    void runNuclearTimer();
    void dropNuclearBomb();

    Ref<PodHull> hull;
    Ref<NuclearBomb0> nuclearBomb; // null in a conventional bomber
    int nuclearCnt = 0;            // frames since the last release
    int nuclearCntLim = 0;         // the next release
    int nuclearCntLim0 = 0;        // the next bomb comes out of the bay
};

} // namespace qv
