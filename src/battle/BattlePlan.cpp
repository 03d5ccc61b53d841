/*
 * Works out, once and before the battle is built, how many objects each layer needs and what
 * decides the day. The constructor reads the day's tables and counts the formation; planBottom
 * then sizes the lower layer's pools and planTop the upper layer's. The order matters, because
 * planTop reads trunksNum and the crate count that planBottom leaves in bottom.
 */
#include "battle/BattlePlan.h"

#include "app/Global.h"

#include <algorithm>

namespace qv {
namespace {

constexpr std::array CRUISE_ROCKETS_BY_VARIANT{21, 21, 23, 26};
constexpr int CRUISE_ARROWS = 10;
constexpr int FINAL_DAY_ARROWS = 3;
constexpr int AIRLINER_SMOKE = 54;
constexpr int SHELLS = 3;
constexpr int BOMBS = 20;
constexpr int HEAVY_BOMBS = 15;
constexpr int MAX_BURSTS = 11;

// What an enemy needs beyond the share that each gets.
struct Extras {
    int trunks = 0;
    int smoke = 0;
};

// Kinds that fall to the default get only the common share: one trunk, and the smoke of one
// aircraft.
Extras extrasOf(EnemyKind kind) {
    switch (kind) {
    case EnemyKind::Fighter5:
    case EnemyKind::Fighter7: return {.trunks = 2};
    case EnemyKind::Bomber0: return {.trunks = 1, .smoke = 11};
    case EnemyKind::Bomber1: return {.trunks = 1, .smoke = 29};
    case EnemyKind::HeavyBomber: return {.trunks = 3, .smoke = 29};
    case EnemyKind::Minelayer: return {.smoke = 29};
    default: return {};
    }
}

int countOf(const std::vector<EnemyEntry>& records, EnemyKind kind) {
    return static_cast<int>(std::ranges::count(records, kind, &EnemyEntry::kind));
}

} // namespace

BattlePlan::BattlePlan(int day, const std::vector<EnemyEntry>& records)
    : level(day), type(Tables::LEVEL_TYPE_ARR.at(day)), palette(Tables::LEVELS_COLOR_ID_ARR.at(day)),
      crates(Tables::BOOSTERS_NUM_AND_PRICE_ARR.at(day)), flak(Tables::SHELLS_ARR.at(day)) {
    for (const EnemyEntry& record : records) {
        ++allEnemiesNum;
        // A Fighter5 adds 1 + 2 = 3 trunks, a Minelayer just 1.
        trunksNum += 1 + extrasOf(record.kind).trunks;
        if (isFighter(record.kind))
            continue;
        // Reached by any record that is not a fighter, so a minelayer leads too, though it is left
        // out of groupBombersNum.
        isLeaded = true;
        if (record.kind != EnemyKind::Minelayer)
            ++groupBombersNum;
    }

    // The zeppelin has no record in the formation, so it is added by hand.
    if (is(LevelKind::Zeppelin))
        ++allEnemiesNum;
    if (is(LevelKind::CruiseRockets)) {
        // Replaces the count made from the records. Variant 3 means 26 rockets, of which 5 - 3 = 2
        // lose the day.
        allEnemiesNum = CRUISE_ROCKETS_BY_VARIANT.at(type.variant);
        groundStrength = 5 - type.variant;
    } else if (groupBombersNum > 0 && !is(LevelKind::Nuclear)) {
        groundStrength = Tables::BOMBS_GROUND_REACHED_LIM_ARR.at(day);
    }

    planBottom(records);
    planTop(records);
}

void BattlePlan::planBottom(const std::vector<EnemyEntry>& records) {
    // The player's aircraft is the one added, as it needs smoke and trails too.
    const int aircraft = static_cast<int>(records.size()) + 1;
    bottom = {.machineGunShardsNum = 16 + 8 * global.MCMachineGunCount,
              .smokesNum = 43 * aircraft + (is(LevelKind::Airliner) ? AIRLINER_SMOKE : 0),
              .trailsNum = 22 * aircraft,
              .shellsNum = flak ? SHELLS : 0,
              .isNuclearBomb = is(LevelKind::Nuclear),
              .isFau2 = isFinalDay(),
              .boostersNum = crates.count + 1}; // one is the player's own health crate
    if (is(LevelKind::CruiseRockets))
        bottom.cruiseRocketsID = type.variant;

    for (const EnemyEntry& record : records) {
        bottom.smokesNum += extrasOf(record.kind).smoke;
        if (record.kind == EnemyKind::Bomber0 || record.kind == EnemyKind::Bomber1)
            bottom.bombsNum = BOMBS;
        else if (record.kind == EnemyKind::HeavyBomber && !is(LevelKind::Nuclear))
            bottom.bombsNum = HEAVY_BOMBS;
    }
    // The type is read back from the count, so BOMBS and HEAVY_BOMBS must stay different numbers.
    // Without bombs the type is 1, but then no bomb pool is filled.
    bottom.bombType = bottom.bombsNum == BOMBS ? 0 : 1;

    // The later checks override the earlier ones: bombs outweigh a Fighter5, which outweighs the
    // day's default. With bombs and flak, 10 + 3 is cut to 11.
    int bursts = isFinalDay() ? 1 : 3;
    if (countOf(records, EnemyKind::Fighter5) > 0)
        bursts = 5;
    if (bottom.bombsNum > 0)
        bursts = 10;
    bottom.explosionTracesNum = std::min(bursts + bottom.shellsNum, MAX_BURSTS);
}

void BattlePlan::planTop(const std::vector<EnemyEntry>& records) {
    const int bulletsPerGun = global.screenRatio == ScreenRatio::Long ? 6 : 5;
    // Enemy slots come first and crate slots last. Four records, a zeppelin and two crates give 4
    // + 1 + 2 = 7 arrows, and boosterArrowID is 7 - 2 = 5, so slots 5 and 6 are the crates'. A
    // cruise day has a fixed total, and the crates take its last slots.
    const int enemyArrows = static_cast<int>(records.size()) + (is(LevelKind::Zeppelin) ? 1 : 0) +
                            (isFinalDay() ? FINAL_DAY_ARROWS : 0);
    const int arrowsNum = is(LevelKind::CruiseRockets) ? CRUISE_ARROWS : enemyArrows + bottom.boostersNum;
    top = {.machineGunBulletsNum = bulletsPerGun * (trunksNum + 1 + global.MCMachineGunCount),
           .arrowsNum = arrowsNum,
           .rocketsNum = 5 * countOf(records, EnemyKind::Fighter5) + global.MCRocketsCount,
           .boosterMoneyNum = bottom.boostersNum,
           .boosterArrowID = arrowsNum - bottom.boostersNum};
}

} // namespace qv
