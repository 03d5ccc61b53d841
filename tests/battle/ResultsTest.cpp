/*
 * Plays battles to their end and checks what the result leaves behind: the next scene, stars,
 * money, the day limit and the progression reports. TestBattle starts the day, then health is
 * reported lost or battle events are sent, and frames are stepped until the outcome shows. Much of
 * it is read from the shared global state, so the order of damage, touches and steps is part of
 * each case.
 */
#include "battle/Skip.h"
#include "battle/TestBattle.h"
#include "battle/Victory.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr double DAY_1_HEALTH = 3;

// The three levels are matched in full, so a report without a reason must carry an empty string
// there. The score is left out and has to be checked separately.
auto isReport(ProgressionStatus status, const std::string& day, const std::string& reason = "") {
    return testing::AllOf(Field(&ProgressionEvent::status, status),
                          Field(&ProgressionEvent::levels, ElementsAre(day, reason, "")));
}

TEST(Results, AFirstWinPaysTheDayLessTheCratesLeft) {
    TestBattle game(1);
    global.boostersPicked = 1; // of two, at 10 each
    game.step(60);
    game.damage(DAY_1_HEALTH);
    // The overlay is due on the 72nd frame after the last damage: 71 frames show nothing and one
    // more brings it.
    game.step(71);
    EXPECT_TRUE(game.all<Victory>().empty());
    game.step();
    EXPECT_EQ(game.all<Victory>().size(), 1U);

    ASSERT_TRUE(game.stepUntilScene(SceneId::Upgrade));
    EXPECT_EQ(global.starsArr[1], 3);
    // One of the two crates was left, which takes 10 off and gives 50. Checking the sum makes it
    // irrelevant whether the income has already been moved into the total.
    EXPECT_EQ(global.moneyTotal + global.moneyIncome, 50);
    EXPECT_EQ(game.stored("levelLim"), 2);
    EXPECT_THAT(game.reports(), ElementsAre(isReport(ProgressionStatus::Start, "01"),
                                            isReport(ProgressionStatus::Complete, "01")));
    EXPECT_EQ(game.reports().back().score, 2);
}

TEST(Results, TheTutorialsWinGoesToTheMapWithoutTheOverlay) {
    TestBattle game(0);
    // The tutorial holds its fighter back until a touch, so the tap must come before the damage.
    game.step(70);
    game.tap({180, 500});
    game.damage(1);
    game.step(75); // the hand-over has begun
    EXPECT_TRUE(game.all<Victory>().empty());
    ASSERT_TRUE(game.stepUntilScene(SceneId::Days, 60));
    EXPECT_EQ(global.moneyTotal + global.moneyIncome, 50); // its crate was not picked
    EXPECT_EQ(global.level, 1);
    EXPECT_EQ(global.levelLim, 1);
}

TEST(Results, AReplayPaysOnlyItsCratesAndReplacesTheStars) {
    // A limit of 7 marks day 1 as won before. This value overrides the one TestBattle derives from
    // the day, so the win pays just the one crate, 10.
    TestBattle game(1, {{"levelLim", 7}, {"starsArr", "3,3,3"}});
    global.boostersPicked = 1;
    global.boostersNum = 1;
    game.down({180, 500});
    game.damage(DAY_1_HEALTH);

    // The battle waits for its last crate until the finger has stayed away.
    game.step(60);
    game.up();
    // A pause of 30 frames is too short to count as staying away, so touching again keeps the
    // battle waiting.
    game.step(30);
    game.down({180, 500});
    game.step(60);
    EXPECT_TRUE(game.all<Victory>().empty());
    game.up();

    ASSERT_TRUE(game.stepUntilScene(SceneId::Upgrade));
    EXPECT_EQ(global.starsArr[1], 2);
    EXPECT_EQ(global.moneyTotal + global.moneyIncome, 10);
    // The next day follows the one replayed, while the limit stays at 7.
    EXPECT_EQ(global.level, 2);
    EXPECT_EQ(global.levelLim, 7);
}

TEST(Results, ADefeatEarnsNothingEvenIfTheLastEnemyFallsWithThePlayerAndCostsTheRetryAStar) {
    TestBattle game(1, {{"starsArr", "3,3"}});
    game.damage(DAY_1_HEALTH);
    // No frame passes between the last enemy's fall and this call, so both endings meet in the
    // same frame and the defeat must prevail.
    game.battle().backToLevel();
    ASSERT_TRUE(game.stepUntilScene(SceneId::Days));
    EXPECT_EQ(global.starsArr[1], 0);
    EXPECT_EQ(global.moneyTotal + global.moneyIncome, 0);
    EXPECT_EQ(global.levelLim, 1);
    EXPECT_THAT(game.reports().back(), isReport(ProgressionStatus::Fail, "01", "_selfDestroyed"));

    game.enter(1);
    game.damage(DAY_1_HEALTH);
    ASSERT_TRUE(game.stepUntilScene(SceneId::Upgrade));
    // The same win without a defeat before it earns 3 stars.
    EXPECT_EQ(global.starsArr[1], 2);
}

TEST(Results, TheGroundIsLostWithItsLastUnitOfHealth) {
    struct Case {
        int day;
        const Event<>& blow;
        // The ground must hold through blows - 1 and fall with the last: on day 3 it stands after
        // 69 and is lost at the 70th.
        int blows;
        DayType aftermath;
        const char* loop;
    };
    for (const auto& [day, blow, blows, aftermath, loop] :
         {Case{3, GROUND_REACHED, 70, DayType::Burning, "fire00"},
          Case{61, CRUISE_ROCKET_EXPLODED, 4, DayType::Burning, "fire00"},
          Case{87, NUCLEAR_EXPLODED, 1, DayType::Nuclear, "nuclear00"},
          Case{FINAL_DAY, NUCLEAR_EXPLODED, 1, DayType::Nuclear, "nuclear00"}}) {
        SCOPED_TRACE(day);
        TestBattle game(day);
        for (int i = 0; i < blows; ++i) {
            // This holds on the final day too, although TestBattle sets the type to Nuclear to get
            // past the launch.
            EXPECT_EQ(global.dayType, DayType::Normal);
            game.battle().send(blow);
        }
        ASSERT_TRUE(game.stepUntilScene(SceneId::Days, 80));
        EXPECT_EQ(global.dayType, aftermath);
        EXPECT_EQ(global.defeatDay, day);
        EXPECT_EQ(global.defeatedEnemiesPrice, 0);
        // The loop must be started once, however many blows came before.
        EXPECT_EQ(game.platform().audio.timesStarted(loop), 1);
        EXPECT_THAT(game.reports().back(),
                    Field(&ProgressionEvent::levels, testing::Contains("_groundDestroyed")));
    }
}

TEST(Results, ANuclearDayIsNotWonWhileABombStillFalls) {
    TestBattle game(87);
    game.battle().nuclearsIncDec(1);
    // The number of enemies is read again on every turn, so three rounds of damage cover the day's
    // waves.
    for (int wave = 0; wave < 3; ++wave)
        game.damage(global.allEnemiesNum);
    // The wait is longer than the 72 frames after which day 1's win shows, so an overlay held back
    // by the bomb can be told from one that is merely late.
    game.step(80);
    EXPECT_TRUE(game.all<Victory>().empty());
    game.battle().nuclearsIncDec(-1);
    game.step(80);
    EXPECT_EQ(game.all<Victory>().size(), 1U);
}

// Two counts come down to zero within one wait for the crates: the first decides the result.
TEST(Results, TheFirstCountDownToZeroDecidesTheResult) {
    TestBattle game(52);
    game.battle().gameOver0(BattleResult::ZeppelinBeaten);
    game.battle().gameOver0(BattleResult::EnemiesBeaten);
    game.step(80);
    EXPECT_TRUE(game.all<Victory>().empty());
    game.step(3 * 60);
    // A single overlay also shows that the second count did not produce a result of its own.
    EXPECT_EQ(game.all<Victory>().size(), 1U);
}

TEST(Results, TheSkipButtonLeadsToItsAd) {
    TestBattle game(1);
    game.battle().showSkip();
    game.step(30);
    game.tap(*game.all<Skip>().at(0));
    ASSERT_TRUE(game.stepUntilScene(SceneId::ADS));
    EXPECT_EQ(global.adsType, AdPlacement::SkipInAction);
}

TEST(Shake, JoltsFor36FramesAndComesToRest) {
    TestBattle game(1);
    const Point rest = game.battle().position();
    game.battle().send(SHAKE, 2.0);
    game.step();
    EXPECT_EQ(game.battle().position(), (rest + Point{-5, -2}));
    // Together with the step before, this makes 36 frames, after which the battle is still
    // displaced. The 37th puts it back exactly where it was.
    game.step(35);
    EXPECT_NE(game.battle().position(), rest);
    game.step();
    EXPECT_EQ(game.battle().position(), rest);
}

} // namespace
} // namespace qv::test
