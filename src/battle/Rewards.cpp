/*
 * Writes the stars and money of a finished battle into the global state, from its result and
 * counters.
 */
#include "battle/Rewards.h"

#include "app/Global.h"
#include "display/Maths.h"

namespace qv {

void recordStars(bool isVictory, bool hasAllCrates) {
    if (!isVictory)
        global.defeatDay = global.level;
    const bool starsNoDefeats = global.defeatDay != global.level;
    global.starsArr.at(global.level) = isVictory ? 1 + (hasAllCrates ? 1 : 0) + (starsNoDefeats ? 1 : 0) : 0;
}

void recordIncome() {
    const int day = global.level;
    const int allCrates = Tables::BOOSTERS_NUM_AND_PRICE_ARR.at(day).count * global.boosterPrice;
    const int firstWin = day == global.levelLim ? Tables::INCOME.at(day) - allCrates : 0;
    global.moneyIncome = firstWin + global.boostersPicked * global.boosterPrice;
}

void recordDefeatedEnemiesPrice(bool isVictory) {
    const double each =
        global.allEnemiesNum > 0 ? static_cast<double>(global.levelPrice()) / global.allEnemiesNum : 0;
    // With a level price of 1000 and 4 of 10 enemies destroyed, a win gives 400; a defeat gives
    // 13.3, rounded to 13, and so 130.
    global.defeatedEnemiesPrice = roundHalfUp(each * global.defeatedEnemiesCnt / (isVictory ? 10 : 30)) * 10;
}

} // namespace qv
