#include "app/Global.h"
#include "enemies/large/Airliner.h"
#include "playtest/Battle.h"
#include "playtest/Controls.h"
#include "playtest/Referee.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>
#include <numeric>

namespace qv::test {
namespace {

using namespace playtest;

constexpr std::array SCREENS{NORMAL_SCREEN, LONG_SCREEN, WIDE_SCREEN};
constexpr int DAYS_A_TEST = 5;
constexpr int IDLE_FRAMES = 2000; // some days never end for an idle player

// The parameter is the first of a few days.
class EveryDay : public testing::TestWithParam<int> {
protected:
    static std::vector<int> days() {
        std::vector<int> days(DAYS_A_TEST);
        std::iota(days.begin(), days.end(), GetParam());
        return days;
    }
    static SessionOptions fullyArmed(int turn) {
        return {.screen = SCREENS.at(turn % SCREENS.size()), .record = fullyArmedRecord()};
    }
};

TEST_P(EveryDay, IsWonByTheAutopilotWithAllItsCrates) {
    for (const int day : days()) {
        const BattleReport report = playDay(day, Player::Autopilot, fullyArmed(day));
        EXPECT_TRUE(report.isWon()) << report;
        EXPECT_EQ(report.stars, MAX_STARS) << report;
        // Nobody is there to drop the final day's crate.
        const int unclaimed = day == FINAL_DAY ? Tables::BOOSTERS_NUM_AND_PRICE_ARR.at(day).price : 0;
        EXPECT_EQ(report.income, Tables::INCOME.at(day) - unclaimed) << report;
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

struct Loss {
    int day;
    BattleResult result;
    DayType dayType;
};

void expectHandOver(Session& session, const Loss& defeat) {
    EXPECT_EQ(session.scene(), SceneId::Days);
    EXPECT_EQ(global.dayType, defeat.dayType);
    EXPECT_EQ(session.stored("levelLim"), defeat.day);
}

TEST(Defeat, ComesToAnIdlePlayerAndLeavesItsMarkOnTheMap) {
    constexpr Loss DEFEATS[] = {
        {30, BattleResult::AircraftLost, DayType::Normal},
        {3, BattleResult::GroundLost, DayType::Burning},  // bombs
        {61, BattleResult::GroundLost, DayType::Burning}, // cruise rockets
        {87, BattleResult::Skipped, DayType::Nuclear},
        {FINAL_DAY, BattleResult::Skipped, DayType::Nuclear},
    };
    for (const Loss& defeat : DEFEATS) {
        SCOPED_TRACE(defeat.day);
        Session session;
        enterDay(session, defeat.day);
        const BattleReport report = playBattle(session, Player::Idle);
        EXPECT_EQ(report.result, defeat.result) << report;
        EXPECT_EQ(report.stars, 0);
        EXPECT_EQ(report.income, 0);
        expectHandOver(session, defeat);
    }
}

// An idle player would leave the airliner behind, and off the screen it is safe.
TEST(Defeat, ComesToAnEscortThatOnlyKeepsTheAirlinerCompany) {
    constexpr Loss DEFEAT{71, BattleResult::AirlinerLost, DayType::Normal};
    Session session;
    enterDay(session, DEFEAT.day);
    const Ref<Referee> referee = make<Referee>();
    const Node& airliner = *findAll<Airliner>(session.sceneNode()).front();
    const Point thumb{static_cast<double>(global.halfStageWidth), global.halfStageHeight + 100.0};
    session.down(thumb);
    while (!referee->result && session.frame() < LONGEST_BATTLE) {
        session.move(thumb + airliner.position() * 0.5);
        session.step();
    }
    EXPECT_EQ(referee->result, DEFEAT.result);
    ASSERT_TRUE(session.stepUntilScene(SceneId::Days));
    expectHandOver(session, DEFEAT);
}

} // namespace
} // namespace qv::test
