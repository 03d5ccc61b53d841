/*
 * Checks the game's constant tables against the enemy formations that are built in code. The
 * formations come from one call made before the tests run, and the tests share them read-only.
 * Some tests compare chosen days with literal values. Another derives, for every day, what its
 * tables ought to say from its level kind and enemies, so that a change to a formation without the
 * matching change to a table fails.
 */
#include "app/Formations.h"
#include "app/Global.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace qv {
namespace {

using testing::ElementsAre;
using enum EnemyKind;

const Formations formations = buildFormations(180, 320);

bool lists(const auto& days, int day) {
    return std::ranges::count(days, day) > 0;
}

std::vector<double> entryHealths(int day) {
    std::vector<double> values;
    for (const EnemyEntry& entry : formations.at(day))
        values.push_back(entry.entryHealth);
    return values;
}

TEST(Tables, MoneyGrowsInSteps) {
    for (const auto& [day, income] :
         {std::pair{0, 60}, {1, 60}, {5, 100}, {15, 300}, {35, 900}, {65, 2100}, {99, 3800}})
        EXPECT_EQ(Tables::INCOME.at(day), income) << "day " << day;
    // Days 19 and 20, like 59 and 60, are neighbours, so a table shifted by one day would fail
    // here.
    for (const auto& [day, price] :
         {std::pair{0, 50}, {19, 240}, {20, 260}, {59, 1040}, {60, 1100}, {98, 3380}})
        EXPECT_EQ(Global::levelPricesArr.at(day), price) << "day " << day;
}

TEST(Tables, EveryDaysTablesAgreeWithItsEnemies) {
    for (int day = 0; day < DAY_COUNT; ++day) {
        SCOPED_TRACE(day);
        const LevelKind type = Tables::LEVEL_TYPE_ARR[day].kind;
        // Days of these two sorts have no formation entries, as checked below, so the loop could
        // not discover their jets. The answer has to be set beforehand.
        bool hasJets = type == LevelKind::CruiseRockets || day == FINAL_DAY;
        bool hasBombers = false;
        for (const EnemyEntry& entry : formations[day]) {
            hasJets |= entry.hasJetEngine || entry.kind == Fighter5 || entry.kind == Fighter7;
            hasBombers |= !isFighter(entry.kind);
            const int number = static_cast<int>(entry.kind);
            // Fighters use their enum value as art number and the others use theirs less 8, so a
            // bomber kind of value 8 needs a folder matching bomber0.
            const std::string art = std::to_string(isFighter(entry.kind) ? number : number - 8);
            // The pattern is searched for within the folder name, not matched against all of it.
            // That way zeppelin_fighter4 serves an enemy with number 4.
            EXPECT_THAT(Tables::SUB_DIRS_ARR[day],
                        testing::Contains(testing::ResultOf(
                            [](std::string_view name) { return std::string(name); },
                            testing::ContainsRegex((isFighter(entry.kind) ? "fighter.*" : "bomber") + art))));
        }
        const bool dropsBombs = hasBombers && type == LevelKind::Plain;
        // These comparisons work both ways: a day listed without cause fails just like one left
        // off the list.
        EXPECT_EQ(lists(Tables::JET_LEVELS_ARR, day), hasJets);
        EXPECT_EQ(lists(Tables::BOMBER_LEVELS_ARR, day),
                  hasBombers || type == LevelKind::Airliner || type == LevelKind::Zeppelin);
        EXPECT_EQ(Tables::BOMBS_GROUND_REACHED_LIM_ARR[day] > 0, dropsBombs);
        EXPECT_EQ(formations[day].empty(), type == LevelKind::CruiseRockets || day == FINAL_DAY);
        const DayCrates crates = Tables::BOOSTERS_NUM_AND_PRICE_ARR[day];
        // A day's crates must cost something, yet less than that day brings in. On day 0, with an
        // income of 60, their total has to be under 60.
        EXPECT_THAT(crates.count * crates.price,
                    testing::AllOf(testing::Gt(0), testing::Lt(Tables::INCOME[day])));
    }
}

TEST(Formations, HoldTheWholeCampaign) {
    // The totals catch an entry lost or doubled on a day that no other test spells out.
    std::ptrdiff_t all = 0, straight = 0, jets = 0;
    for (const auto& day : formations) {
        all += std::ssize(day);
        straight += std::ranges::count_if(day, &EnemyEntry::isStraightFlight);
        jets += std::ranges::count_if(day, &EnemyEntry::hasJetEngine);
    }
    EXPECT_EQ(all, 461);
    EXPECT_EQ(straight, 27);
    EXPECT_EQ(jets, 68);
}

TEST(Formations, StartAtTheEdgesOfTheScreen) {
    EXPECT_THAT(formations[10],
                ElementsAre(EnemyEntry{Bomber0, 380, 0, 1.553, 0}, EnemyEntry{Bomber0, 580, 150, 1.588, 1},
                            EnemyEntry{Fighter1, -230, 0, 1.57, 2}, EnemyEntry{Fighter1, -230, 0, 1.57, 3}));
    EXPECT_EQ(formations[6][0], (EnemyEntry{Bomber0, -96, -794, 1.221, 0}));
    EXPECT_EQ(formations[75][6], (EnemyEntry{Fighter4, -278, -75, 1.748, 6, 1, false, true}));

    // The odd height shows whether halves survive: 391 / 2 must give 195.5, where integer division
    // would give 195.
    const Formations odd = buildFormations(240, 391);
    EXPECT_EQ(odd[7][0], (EnemyEntry{Fighter1, 240, -195.5, -1.57, 0}));
    EXPECT_EQ(odd[20][0], (EnemyEntry{Minelayer, 190, -501, 1.57, 0}));
}

TEST(Formations, NumberTheirWaves) {
    // ElementsAre compares doubles exactly and in order, so the values must equal these literals
    // to the last bit and the alternation on day 82 counts too.
    EXPECT_THAT(entryHealths(13), ElementsAre(0, 0.1, 0.1));
    EXPECT_THAT(entryHealths(82), ElementsAre(0, 1, 0.1, 1.1, 0.1, 1.1));
    EXPECT_THAT(entryHealths(52), testing::Each(EnemyEntry::NEVER_BY_HEALTH));
}

} // namespace
} // namespace qv
