#pragma once

#include "enemies/zeppelin/ZeppelinHull.h"
#include "enemies/zeppelin/ZeppelinVariant.h"

namespace qv {

// Launches the parked fighters wave by wave, with a countdown over those that go next.
class ZeppelinLaunches {
public:
    ZeppelinLaunches(Node& zeppelin, ZeppelinHull& hull, const ZeppelinVariant& variant)
        : zeppelin(zeppelin), hull(hull), variant(variant) {}

    // The first wave goes with the first hit that leaves too little health.
    void noteHit(double kHealth, double roll);
    // One frame.
    void countDown(double roll);
    // No further wave goes; a ring that shows stays as it is.
    void stop() { isStopped = true; }
    // Takes away the rings of the wave that waits.
    void hideTimers() const;

    // The share of the countdown that is left.
    double timer() const { return kTimer; }

private:
    bool isCountingDown() const { return nextWave > 0 && nextWave < variant.waves.size(); }
    void launchWave(double roll);
    void launch(ZeppelinFighter& parked, double roll) const;

    Node& zeppelin;
    ZeppelinHull& hull;
    const ZeppelinVariant& variant;
    std::size_t nextWave = 0;
    int launchesCnt = 0; // frames since the last wave
    double kTimer = 1;
    bool isStopped = false;
};

} // namespace qv
