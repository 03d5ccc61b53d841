/*
 * Turns the end of an advertisement into changes of the global state and the choice of the next
 * scene. applyAdOutcome() settles time and money first, then runs the placement's own step, which
 * may advance the day, revive the battle or book an upgrade. Those steps also adjust the wind,
 * fire and upgrade sounds to suit what follows.
 */
#include "app/ads/AdOutcome.h"

#include "app/Global.h"
#include "app/Root.h"

#include <string>

namespace qv {

namespace {

constexpr double WIND_AT_REVIVAL = 0.2;

// The member pointers let closeUpgradeOffer() serve all three offers.
struct RewardUpgrade {
    std::string_view name;
    int Global::*received;
    bool Global::*isOnOffer;
    bool isPerModel;
};

constexpr RewardUpgrade ARMOR{"armor", &Global::armorUpgradeDoneArrID, &Global::isArmorForReward, true};
constexpr RewardUpgrade ATTACK{"attack", &Global::attackUpgradeDoneArrID, &Global::isAttackForReward, true};
constexpr RewardUpgrade EARNINGS{"offline_earnings", &Global::earningUpgradeDoneArrID,
                                 &Global::isEarningForReward, false};

void settleAccounts(AdPlacement placement, bool isViewed) {
    const bool isInterstitial = placement == AdPlacement::Interstitial;
    if (isViewed)
        global.adsLastTime = getTimer();
    if (isViewed && isInterstitial)
        global.adsStepCnt = 0;
    // An unwatched rewarded offer falls back to the guaranteed income, while an unwatched
    // interstitial leaves the income alone.
    if (!isViewed && !isInterstitial)
        global.moneyIncome = global.moneyIncomeGuaranteed;
}

void raiseWind() {
    Root::sounds->windVolumeCtrlByTween(1, Ease::In, 1);
}

void levelUp() {
    Root::sounds->stopFire();
    global.advanceDay();
    global.dayType = DayType::Normal;
    raiseWind();
}

// After a day of another type the fire serves as the menu's loop, so the wind is not raised.
void acceptDefeat() {
    if (global.dayType == DayType::Normal)
        raiseWind();
}

void revive() {
    global.isContinueGame = true;
    Root::sounds->windVolumeCtrlByTween(0.8, Ease::In, WIND_AT_REVIVAL);
    Root::sounds->stopFire();
}

void closeUpgradeOffer(const RewardUpgrade& upgrade, bool isViewed) {
    Root::sounds->stopUpgrade();
    if (!isViewed)
        return;
    // The count is raised before it is used: model 2 going from 2 to 3 upgrades is tracked as
    // "2-3", and earnings as "3".
    const std::string count = std::to_string(++(global.*upgrade.received));
    global.*upgrade.isOnOffer = false;
    global.allRewardCnt = 0;
    Root::instance().trackDesignEvent(
        "upgrade", upgrade.name, upgrade.isPerModel ? std::to_string(global.MCType) + "-" + count : count);
}

} // namespace

SceneId applyAdOutcome(AdPlacement placement, bool isViewed) {
    settleAccounts(placement, isViewed);
    switch (placement) {
    case AdPlacement::OfflineEarnings:
    case AdPlacement::Interstitial:
    case AdPlacement::GetMoreCash: break;
    // A victory advances the day whether the advertisement was watched or not.
    case AdPlacement::Victory: levelUp(); break;
    case AdPlacement::Revive: isViewed ? revive() : acceptDefeat(); break;
    case AdPlacement::Skip: isViewed ? levelUp() : acceptDefeat(); break;
    case AdPlacement::SkipInAction: isViewed ? levelUp() : raiseWind(); break;
    case AdPlacement::UpgradeArmor: closeUpgradeOffer(ARMOR, isViewed); break;
    case AdPlacement::UpgradeAttack: closeUpgradeOffer(ATTACK, isViewed); break;
    case AdPlacement::UpgradeOfflineEarnings: closeUpgradeOffer(EARNINGS, isViewed); break;
    }
    return placement == AdPlacement::Revive && isViewed ? SceneId::Game : SceneId::Days;
}

} // namespace qv
