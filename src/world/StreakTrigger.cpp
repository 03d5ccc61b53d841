/*
 * A bank of more than 55 into the turn arms the trigger, which then waits, however long, for a
 * bank between 20 and 45 against the turn. A frame count ends the run and disarms it.
 */
#include "world/StreakTrigger.h"

namespace qv {
namespace {

constexpr double ARMING_BANK = 55;
constexpr double SWING_FROM = 45;
constexpr double SWING_TO = 20;
constexpr int LAST_FRAME = 19;

} // namespace

StreakTrigger::Phase StreakTrigger::step(double bank, int rotSign) {
    if (!isFr59 && bank * rotSign > ARMING_BANK) {
        isFr59 = true;
        trailFrCnt = 0;
    }
    if (!isFr59)
        return Phase::Idle;

    if (trailFrCnt == 0) {
        const double againstTurn = -bank * rotSign;
        if (againstTurn <= SWING_TO || againstTurn >= SWING_FROM)
            return Phase::Idle;
        // Counting from 2, the run has this starting frame and then 17 running ones, 3 to 19.
        trailFrCnt = 2;
        return Phase::Starting;
    }
    isFr59 = ++trailFrCnt <= LAST_FRAME;
    return isFr59 ? Phase::Running : Phase::Idle;
}

} // namespace qv
