/*
 * Checks how the player's state is stored, restored and changed, and how income is worked out. The
 * record tests feed stored values through restoreRecord into a fresh Global and compare the record
 * it gives back, which covers reading and writing together. The others work on a local Global
 * where they can, and on the shared one where a running game or Economy needs it.
 */
#include "app/Economy.h"
#include "app/Probes.h"
#include "app/SavedRecord.h"

#include <limits>
#include <map>

namespace qv::test {
namespace {

constexpr int LARGEST = std::numeric_limits<int>::max();

// Starts from a default state, so a key that the record lacks shows its default.
Global restored(const StoreRecord& record) {
    Global state;
    restoreRecord(record, state);
    return state;
}

// Sorted by key, so that comparisons do not depend on the order of the record.
std::map<std::string, StoreValue> byKey(const StoreRecord& record) {
    return {record.begin(), record.end()};
}

TEST(SavedRecord, ANewPlayerIsFirstWrittenWithTheFirstScene) {
    Session game({.scenes = [](SceneId) { return make<Scene>(); }});
    game.step();
    // Nothing may be written while loading is still under way.
    EXPECT_EQ(game.platform().store.writes, 0);
    game.finishLoading();

    EXPECT_EQ(byKey(game.storedRecord()).size(), 24);
    EXPECT_EQ(game.stored("MCMachineGunCount"), 1);
    EXPECT_EQ(game.stored("jetCntLim"), 900);
    EXPECT_EQ(game.stored("rateID"), -1);
    EXPECT_THAT(game.stored<std::string>("GAUserID"), testing::MatchesRegex("0\\.[0-9]+"));
    // A hundred zeros, one for each day: 99 with a comma and a last one without.
    EXPECT_THAT(game.stored<std::string>("starsArr"), testing::MatchesRegex("(0,){99}0"));
    EXPECT_EQ(game.stored<double>("prevTimeExit"), game.platform().clock.millisecondsSinceEpoch());
}

TEST(SavedRecord, EveryValueSurvivesARestart) {
    // Gives "3,1,2,3,0,1,...". The values stay within 0 to 3, so the range check has nothing to
    // change.
    std::string stars = "3";
    for (int day = 1; day < DAY_COUNT; ++day) {
        stars += ',';
        stars += std::to_string(day % 4);
    }
    // Holds all 24 keys of a full record. A new saved value needs a row here, or its default will
    // make the comparison fail.
    const StoreRecord record{{"GAUserID", "0.25"},
                             {"levelLim", 42},
                             {"MCType", 3},
                             {"moneyTotal", 12345},
                             {"armorUpgradeDoneArrID", 5},
                             {"attackUpgradeDoneArrID", 6},
                             {"earningUpgradeDoneArrID", 7},
                             {"isSoundOff", true},
                             {"isUpdateComplete", true},
                             {"prevTimeExit", 1.5e12},
                             {"firstTimeLevel", 41},
                             {"isArmorForReward", true},
                             {"isAttackForReward", false},
                             {"isEarningForReward", true},
                             {"allRewardCnt", -100000},
                             {"rateID", 1},
                             {"nextRateLevel", 52},
                             {"machineGunRateOfFireInc", 13},
                             {"MCMachineGunCount", 4},
                             {"jetCntLim", 1800},
                             {"jetsNum", 2},
                             {"MCRocketsCount", 10},
                             {"starsArr", stars},
                             {"isNewAppVersion", true}};
    EXPECT_EQ(restored(record).record(), record);

    const auto game = startEmptyGame(record);
    // The rate itself is no stored key, so a start has to set it from what the record holds.
    EXPECT_EQ(global.machineGunRateOfFire, 5);
    EXPECT_EQ(global.GAUserID, "0.25");
}

TEST(SavedRecord, OnlyTheSwitchesSurviveAnotherVersionsRecord) {
    // The version flag is absent in the first record and false in the second; the third has the
    // flag but no levelLim. Each of these is enough to discard the money and keep the sound
    // switch.
    for (StoreRecord record :
         {StoreRecord{{"levelLim", 9}}, StoreRecord{{"levelLim", 9}, {"isNewAppVersion", false}},
          StoreRecord{{"isNewAppVersion", true}}}) {
        record.insert(record.end(), {{"moneyTotal", 70}, {"isSoundOff", true}});
        EXPECT_EQ(restored(record).record(), Global{.isSoundOff = true}.record());
    }
    // It is the presence of levelLim that counts, not its value: with 0 the money is kept.
    EXPECT_EQ(restored({{"levelLim", 0}, {"isNewAppVersion", true}, {"moneyTotal", 70}}).moneyTotal, 70);
}

TEST(SavedRecord, ABadValueIsBroughtIntoRangeAndTheRestKept) {
    const struct {
        std::string key;
        // A value may have the wrong type as well as the wrong size. Numbers in text are read,
        // fractions are cut off, and text that is no number falls back to the default. A levelLim
        // of 100 becomes 101, the same step that a win on day 99 takes. 1e300 and 1 << 40 do not
        // fit an int, so they have to be limited before they are converted.
        StoreValue stored, loaded;
    } cases[] = {
        {"levelLim", -3, 0},
        {"levelLim", 100, 101},
        {"levelLim", 1e300, 101},
        {"levelLim", "17", 17},
        {"levelLim", std::monostate{}, 0},
        {"MCType", 4, 3},
        {"moneyTotal", std::int64_t{1} << 40, LARGEST},
        {"moneyTotal", std::nan(""), 0},
        {"moneyTotal", "nan", 0},
        {"moneyTotal", 12.9, 12},
        {"machineGunRateOfFireInc", 21, 20},
        {"MCMachineGunCount", "many", 1},
        {"MCMachineGunCount", 5, 4},
        {"MCRocketsCount", 11, 10},
        {"jetsNum", true, 1},
        {"jetCntLim", 0, 900},
        {"allRewardCnt", 0, -100000},
        {"isSoundOff", 1, true},
        {"prevTimeExit", "-inf", 0.0},
    };
    for (const auto& [key, stored, loaded] : cases) {
        // The 33 is the witness that one bad value does not cost the others: the whole record must
        // match but for the key under test.
        auto expected = byKey(recordWith({{"nextRateLevel", 33}}));
        expected[key] = loaded;
        EXPECT_EQ(byKey(restored(recordWith({{"nextRateLevel", 33}, {key, stored}})).record()), expected)
            << key;
    }

    // 9 is lowered to 3 and -1 raised to 0; "x" and the empty entry count as 0 but keep their
    // places, so the 2 stays fifth.
    EXPECT_EQ(restored(recordWith({{"starsArr", "9,-1,x,,2"}})).starsArr,
              (std::array<int, DAY_COUNT>{3, 0, 0, 0, 2}));
    // 500 commas part 501 entries, far more than the array holds; the surplus must not be written
    // past its end.
    EXPECT_THAT(restored(recordWith({{"starsArr", std::string(500, ',')}})).starsArr, testing::Each(0));
}

TEST(Global, TheBankRefusesDebtAndStopsAtTheLargestTotal) {
    Global state{.moneyTotal = 100};
    // From 100, -101 would leave a debt of 1. The -99 below leaves 1, and adding LARGEST to that
    // would overflow, so the total stops at LARGEST.
    EXPECT_FALSE(state.bank(-101));
    EXPECT_FALSE(state.bank(0));
    EXPECT_TRUE(state.bank(-99));
    EXPECT_TRUE(state.bank(LARGEST));
    EXPECT_EQ(state.moneyTotal, LARGEST);
}

TEST(Global, AWinUnlocksOnlyForwards) {
    // The columns are the day played, the newest open day before the win and the one after it.
    // Repeating day 3 opens nothing, and day 99 opens 101 at once, although level itself goes to
    // 100.
    for (const auto& [level, levelLim, unlocked] :
         {std::array{7, 7, 8}, {3, 7, 7}, {99, 99, 101}, {5, 101, 101}}) {
        Global state{.levelLim = levelLim, .level = level};
        state.advanceDay();
        EXPECT_EQ(state.level, level + 1);
        EXPECT_EQ(state.levelLim, unlocked);
    }
}

TEST(Global, APurchaseIsOneWrite) {
    auto game = startEmptyGame({{"moneyTotal", 500}});
    // The start has written already, so the count begins afresh.
    game.platform().store.writes = 0;
    // Both saves inside are held back for one write at the end. Otherwise a stop between them
    // could leave the money taken and the purchase lost.
    global.saveAsOne([] {
        global.bank(-400);
        global.save();
        global.MCType = 1;
        global.save();
    });
    EXPECT_EQ(game.platform().store.writes, 1);
    EXPECT_EQ(game.stored("moneyTotal"), 100);
    EXPECT_EQ(game.stored("MCType"), 1);
}

TEST(Economy, SetsTheGuaranteedAndTheOfferedMoney) {
    using enum IncomeType;
    const struct {
        IncomeType type;
        bool isFirstWin;
        int level;
        double timeInOffline;
        // In order: guaranteed, offered, factor and bank. The price 123.6 is cut to 123. A victory
        // adds the 200 of earlier income, so 323 is guaranteed and 323 * 3 = 969 offered on a
        // first win, or 323 * 2 = 646 later. Offline earnings put that 200 into the bank instead.
        std::array<int, 4> guaranteedOfferedKTotal;
    } cases[] = {
        {OfflineEarnings, false, 19, 0, {0, 0, 3, 200}},
        {OfflineEarnings, false, 19, 1e10, {80, 240, 3, 200}},
        {Victory, true, 19, 0, {323, 969, 3, 0}},
        {Victory, false, 19, 0, {323, 646, 2, 0}},
        {Revive, false, 19, 0, {123, 369, 3, 0}},
        {Skip, false, 19, 0, {123, 480, 2, 0}},
        {Skip, false, FINAL_DAY, 0, {123, 0, 2, 0}},
        {SkipAfterDefeat, false, LAST_PAGE, 0, {123, 0, 2, 0}},
        {PlainVictory, false, 19, 0, {323, 323, 0, 0}},
        {MoreCash, false, 98, 0, {0, 6760, 0, 0}},
        {MoreCash, false, FINAL_DAY, 0, {0, 0, 0, 0}},
    };
    for (const auto& row : cases) {
        global = {.level = row.level, .moneyIncome = 200, .defeatedEnemiesPrice = 123.6};
        Economy::setIncome(row.type, row.isFirstWin, row.timeInOffline);
        EXPECT_EQ(
            (std::array{global.moneyIncomeGuaranteed, global.moneyIncome, global.rewardK, global.moneyTotal}),
            row.guaranteedOfferedKTotal);
        // The price is used up by the call, so the same enemies cannot be paid for twice.
        EXPECT_EQ(global.defeatedEnemiesPrice, 0);
    }
}

} // namespace
} // namespace qv::test
