/*
 * Runs the waves in order: a hit starts the first, and countDown() starts the others. Each launch
 * resets the countdown and shows the rings of the wave after it, until none is left.
 */
#include "enemies/zeppelin/ZeppelinLaunches.h"

#include "app/Root.h"
#include "world/BattleHost.h"

#include <algorithm>

namespace qv {
namespace {

constexpr double NOSE_RIGHT = 1.5707;

// The frame of a flying fighter's roll that looks like a frame of a parked one, whose steps are finer.
int launchFrameOf(int parkedFrame) {
    // Parked frames 60 to 119 become 0 to 12, and 0 to 59 become 108 to 119. The cap is needed at
    // 59, where the sum is 119.8.
    return parkedFrame > 59 ? whole((parkedFrame - 59) * 0.2) : std::min(whole(108 + 0.2 * parkedFrame), 119);
}

} // namespace

void ZeppelinLaunches::noteHit(double kHealth, double roll) {
    if (!isStopped && nextWave == 0 && kHealth < variant.launchBelow)
        launchWave(roll);
}

void ZeppelinLaunches::countDown(double roll) {
    if (isStopped || !isCountingDown())
        return;
    // Never the first wave's countdown of 0, by which the share could not be divided, since
    // isCountingDown() needs a wave already launched.
    const int countdown = variant.waves[nextWave].countdown;
    const int framesLeft = countdown - ++launchesCnt;
    kTimer = static_cast<double>(framesLeft) / countdown;
    if (framesLeft == ZeppelinFighter::TIMER_FADE_FRAMES)
        hideTimers();
    else if (framesLeft == 0)
        launchWave(roll);
}

void ZeppelinLaunches::hideTimers() const {
    if (isCountingDown())
        for (const int spot : variant.waves[nextWave].spots)
            hull.fighterAt(spot).hideTimer();
}

void ZeppelinLaunches::launchWave(double roll) {
    for (const int spot : variant.waves[nextWave].spots)
        launch(hull.fighterAt(spot), roll);
    // Must come before the rings are shown, which belong to the wave that now waits.
    ++nextWave;
    launchesCnt = 0;
    kTimer = 1;
    if (isCountingDown())
        for (const int spot : variant.waves[nextWave].spots)
            hull.fighterAt(spot).showTimer();
    Root::sounds->playANESound(Effect::ZeppelinLaunch);
}

void ZeppelinLaunches::launch(ZeppelinFighter& parked, double roll) const {
    parked.dispose();
    // Without a battle the parked fighter goes and nothing takes its place.
    if (BattleHost* battle = battleOf(zeppelin))
        battle->launchZeppelinFighter(launchFrameOf(ZeppelinFighter::frameAt(roll)),
                                      zeppelin.rotation + NOSE_RIGHT,
                                      zeppelin.transform().apply(parked.position()));
}

} // namespace qv
