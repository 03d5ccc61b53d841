#pragma once

#include "app/AdPlacement.h"
#include "app/EnemyEntry.h"
#include "app/NoValue.h"
#include "app/Tables.h"
#include "platform/Store.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace qv {

enum class ScreenRatio { Normal, Long, Wide };

// What the last battle left of the ground.
enum class DayType { Normal, Burning, Nuclear };

enum class BannerState { None = -1, Loaded = 1, Shown = 2 };

// The state that outlives scenes. Members marked "kept" are stored on the device.
struct Global {
    static constexpr std::string_view STORE_NAME = "quorvaneGameData";
    static constexpr int NO_DAY = -1;
    static constexpr int ONE_JET_FRAMES = 900;

    // The screen, in logical pixels.
    int stageWidth = 0;
    int stageHeight = 0;
    int halfStageWidth = 0;
    int halfStageHeight = 0;
    ScreenRatio screenRatio = ScreenRatio::Normal;
    int longScreenArrowDY = 0; // keeps arrows and health lines clear of a tall screen's edge
    double screenDiagonalInches = 0;

    // The campaign.
    int levelLim = 0;        // kept; the newest day, or CAMPAIGN_COMPLETE
    int level = 0;           // the day in play, or the page of the level map
    int oldLevel = NO_VALUE; // the day of the last battle
    DayType dayType = DayType::Normal;
    int defeatDay = NO_DAY;                // the day last lost
    std::array<int, DAY_COUNT> starsArr{}; // kept
    int firstTimeLevel = 0;                // kept; the first day not yet entered
    bool isTutorial = false;

    // Money.
    int moneyTotal = 0;            // kept
    int moneyIncome = 0;           // won and not yet banked
    int moneyIncomeGuaranteed = 0; // what remains of the income when an ad is declined
    double defeatedEnemiesPrice = 0;
    int rewardK = 0;
    bool isIncomeOwed = false; // the win is on record, so quitting now must bank moneyIncome
    static constexpr auto& levelPricesArr = dayTables::PRICES; // the final day has no entry

    // The hangar's loadout; all kept but the frames between two shots, which follow from the level.
    int MCType = 0;
    int MCMachineGunCount = 1;
    int machineGunRateOfFireInc = 0;
    int machineGunRateOfFire = Tables::MACHINE_GUNS_RATE_OF_FIRE_ARR[0];
    int MCRocketsCount = 0;
    int jetsNum = 0;
    int jetCntLim = ONE_JET_FRAMES;

    // The running battle.
    int allEnemiesNum = 0;
    int defeatedEnemiesCnt = 0;
    int boosterPrice = 0;
    int boostersNum = 0; // crates in the air
    int boostersPicked = 0;
    int boostersHeartsNum = 0;
    int boosterArrowID = 0;                         // the next free off-screen arrow for a crate
    std::vector<EnemyEntry> ENEMIES_SAVED_DATA_ARR; // the battle's own copy of its day's formation
    int enemiesDataArrStartPos = 0;                 // the next waiting entry
    bool isContinueGame = false;                    // the next battle resumes the saved one

    // The ad scene and the dialogs.
    AdPlacement adsType = AdPlacement::OfflineEarnings;
    bool isADS = false;
    bool isFromAds = true;
    int adsStepCnt = 0;
    int adsLastTime = 0; // ms since the start
    int adsStep = 3;
    int nextAdsMinTime = 30000; // ms
    int adsFirstLevel = 3000;
    BannerState bannerState = BannerState::None;
    double timeDefault = 0.008;
    int rateID = -1; // kept, as is the rest of this group
    int nextRateLevel = 0;
    int armorUpgradeDoneArrID = -1;
    int attackUpgradeDoneArrID = -1;
    int earningUpgradeDoneArrID = -1;
    bool isArmorForReward = false;
    bool isAttackForReward = false;
    bool isEarningForReward = false;
    static constexpr int REWARDS_UNCOUNTED = -100000; // what every load sets
    int allRewardCnt = REWARDS_UNCOUNTED;

    // The sound switch and bookkeeping; all kept.
    bool isSoundOff = false;
    bool isUpdateComplete = false;
    std::string GAUserID;
    double prevTimeExit = 0; // ms since the epoch, at the last save
    bool isNewAppVersion = true;

    // Restores the kept members of a new Global from the device's store.
    void load();
    void save();
    // Runs a change that may save several times, such as a purchase, and writes once when it is done.
    void saveAsOne(const std::function<void()>& change);
    // The kept members as they stand, under their keys.
    StoreRecord record() const;

    // Moves on from a day that was won: raises level, unlocks it, and marks the income as owed.
    void advanceDay();
    // The day that a session starts on.
    int newestDay() const { return levelLim < DAY_COUNT ? levelLim : 0; }
    // The worth of the current day's enemies; 0 from the final day on.
    int levelPrice() const { return level < FINAL_DAY ? levelPricesArr.at(level) : 0; }

    // Adds to moneyTotal, which stops at the largest int. Refuses 0 and a payment that is not covered.
    bool bank(int amount);
    // Forgets the last outcome's money, once it is banked or a new battle begins.
    void clearIncome();

    bool isSaveHeld = false; // inside saveAsOne
};

extern Global global;

// Milliseconds since the game started.
int getTimer();

} // namespace qv
