/*
 * Loads, saves and updates the shared game state, which goes to the device's store as a
 * StoreRecord. save stamps the time and writes at once unless saveAsOne holds it back; the methods
 * for days and money only change members and leave saving to the caller.
 */
#include "app/Global.h"

#include "app/SavedRecord.h"
#include "display/Stage.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace qv {

namespace {

double wallClock() {
    return static_cast<double>(platform().clock.millisecondsSinceEpoch());
}

std::string newUserId() {
    std::ostringstream text;
    text.precision(std::numeric_limits<double>::digits10 + 1);
    text << std::fixed << random01();
    return text.str();
}

} // namespace

Global global;

int getTimer() {
    return static_cast<int>(platform().clock.millisecondsSinceStart());
}

void Global::load() {
    prevTimeExit = wallClock();
    restoreRecord(platform().store.read(STORE_NAME), *this);
    if (GAUserID.empty())
        GAUserID = newUserId();
    allRewardCnt = REWARDS_UNCOUNTED;
    // Not stored, so it is looked up again from the restored level.
    machineGunRateOfFire = Tables::MACHINE_GUNS_RATE_OF_FIRE_ARR.at(machineGunRateOfFireInc);
    defeatDay = NO_DAY;
}

void Global::save() {
    if (isSaveHeld)
        return;
    prevTimeExit = wallClock();
    platform().store.write(STORE_NAME, record());
}

void Global::saveAsOne(const std::function<void()>& change) {
    // Putting the earlier flag back lets calls nest: only the outermost one writes.
    const bool wasHeld = std::exchange(isSaveHeld, true);
    change();
    isSaveHeld = wasHeld;
    save();
}

StoreRecord Global::record() const {
    return recordOf(*this);
}

void Global::advanceDay() {
    level = std::min(level + 1, LAST_PAGE);
    // Winning day 98 gives 99, winning day 99 gives CAMPAIGN_COMPLETE, and replaying an old day
    // changes nothing.
    levelLim = std::max(levelLim, level == LAST_PAGE ? CAMPAIGN_COMPLETE : level);
    isIncomeOwed = true;
}

bool Global::bank(int amount) {
    // Added in 64 bits so that the sum can't overflow; a payment of 60 from 50 gives -10 and is
    // refused.
    const std::int64_t total = std::int64_t{moneyTotal} + amount;
    if (amount == 0 || total < 0)
        return false;
    moneyTotal = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    return true;
}

void Global::clearIncome() {
    moneyIncome = 0;
    moneyIncomeGuaranteed = 0;
    defeatedEnemiesPrice = 0;
    isIncomeOwed = false;
}

} // namespace qv
