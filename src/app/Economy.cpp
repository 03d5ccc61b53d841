/*
 * Turns the outcome of a battle, an absence or a skip into an offer: a sum to take as it is and
 * another for watching an ad, both written to Global. A call replaces the previous offer and uses
 * up defeatedEnemiesPrice, so a second call for the same outcome would not see that money again.
 */
#include "app/Economy.h"

#include "app/Global.h"
#include "display/Maths.h"

#include <cmath>

namespace qv {

namespace {

constexpr int OFFLINE_ROUNDING = 10;

double offlineEarnings(double timeInOffline) {
    const double earned = std::pow(timeInOffline, 0.2) * (1 + global.earningUpgradeDoneArrID * 9.0 / 50);
    return std::floor(earned / OFFLINE_ROUNDING + 0.5) * OFFLINE_ROUNDING;
}

// The guaranteed money, and k times as much for an ad.
void offerMultiple(double guaranteed, int k) {
    global.moneyIncomeGuaranteed = whole(guaranteed);
    global.moneyIncome = whole(static_cast<double>(global.moneyIncomeGuaranteed) * k);
}

// The guaranteed money, or twice the day's worth for an ad.
void offerDoubleDay(double guaranteed) {
    global.moneyIncomeGuaranteed = whole(guaranteed);
    global.moneyIncome = global.levelPrice() * 2;
}

} // namespace

void Economy::setIncome(IncomeType type, bool isWinInFirstTimePlayed, double timeInOffline) {
    // Read before the offer overwrites moneyIncome.
    const double winnings = global.defeatedEnemiesPrice + global.moneyIncome;
    int k = 0;
    switch (type) {
    case IncomeType::OfflineEarnings:
        k = 3;
        // Banks the earlier income first, because the new offer replaces it.
        global.bank(global.moneyIncome);
        offerMultiple(offlineEarnings(timeInOffline), k);
        break;
    case IncomeType::Victory:
        k = isWinInFirstTimePlayed ? 3 : 2;
        offerMultiple(winnings, k);
        break;
    case IncomeType::Revive:
        k = 3;
        offerMultiple(global.defeatedEnemiesPrice, k);
        break;
    case IncomeType::Skip:
    case IncomeType::SkipAfterDefeat:
        k = 2;
        offerDoubleDay(global.defeatedEnemiesPrice);
        break;
    case IncomeType::PlainVictory: offerMultiple(winnings, 1); break;
    case IncomeType::MoreCash: offerDoubleDay(0); break;
    }
    global.defeatedEnemiesPrice = 0;
    global.rewardK = k;
}

} // namespace qv
