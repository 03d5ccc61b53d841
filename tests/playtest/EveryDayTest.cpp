#include "app/Global.h"
#include "playtest/Battle.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>
#include <ranges>

namespace qv::test {
namespace {

using namespace playtest;

constexpr std::array SCREENS{NORMAL_SCREEN, LONG_SCREEN, WIDE_SCREEN};
constexpr int DAYS_A_TEST = 5;
constexpr int IDLE_FRAMES = 2000; // some days never end for an idle player

// The parameter is the first of a few days.
class EveryDay : public testing::TestWithParam<int> {
protected:
    static auto days() { return std::views::iota(GetParam(), GetParam() + DAYS_A_TEST); }
    static SessionOptions fullyArmed(int turn) {
        return {.screen = SCREENS.at(turn % SCREENS.size()), .record = fullyArmedRecord()};
    }
};

TEST_P(EveryDay, IsWonByTheAutopilotWithAllItsCrates) {
    for (const int day : days()) {
        const BattleReport report = playDay(day, Player::Autopilot, fullyArmed(day));
        EXPECT_TRUE(report.isWon()) << report;
        EXPECT_EQ(report.stars, MAX_STARS) << report;
        EXPECT_EQ(report.income, Tables::INCOME.at(day)) << report;
    }
}

TEST_P(EveryDay, IsNotWonByAnIdlePlayer) {
    for (const int day : days()) {
        Session session(fullyArmed(day + 1));
        enterDay(session, day);
        const BattleReport report = playBattle(session, Player::Idle, IDLE_FRAMES);
        session.draw();
        EXPECT_FALSE(report.isWon()) << report;
    }
}

INSTANTIATE_TEST_SUITE_P(Days, EveryDay, testing::Range(0, DAY_COUNT, DAYS_A_TEST),
                         testing::PrintToStringParamName());

TEST(IdlePlayer, LosesInEachWayAndIsShownWhatIsLeft) {
    struct Defeat {
        int day;
        BattleResult result;
        DayType dayType;
    };
    constexpr Defeat DEFEATS[] = {
        {30, BattleResult::AircraftLost, DayType::Normal},
        {31, BattleResult::AirlinerLost, DayType::Normal},
        {3, BattleResult::GroundLost, DayType::Burning},  // bombs
        {61, BattleResult::GroundLost, DayType::Burning}, // cruise rockets
        {87, BattleResult::Skipped, DayType::Nuclear},
        {FINAL_DAY, BattleResult::Skipped, DayType::Nuclear},
    };
    for (const auto& [day, result, dayType] : DEFEATS) {
        SCOPED_TRACE(day);
        Session session;
        enterDay(session, day);
        const BattleReport report = playBattle(session, Player::Idle);
        EXPECT_EQ(report.result, result) << report;
        EXPECT_EQ(report.stars, 0);
        EXPECT_EQ(report.income, 0);
        EXPECT_EQ(session.scene(), SceneId::Days);
        EXPECT_EQ(global.dayType, dayType);
        EXPECT_EQ(session.stored("levelLim"), day);
    }
}

} // namespace
} // namespace qv::test
