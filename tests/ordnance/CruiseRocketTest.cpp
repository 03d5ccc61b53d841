/*
 * Follows a wave of cruise rockets in which one rocket sends for the next until the last number of
 * its variant. Most cases run a single rocket in the range, which notes a launch request without
 * answering it, so the chain stops there and can be inspected. The case at the left edge runs in a
 * real battle instead, because it needs the replacement rocket to fly and the day to end.
 */
#include "ordnance/CruiseRocket.h"

#include "battle/TestBattle.h"
#include "ordnance/CruiseRocketExplosion.h"
#include "ordnance/Range.h"
#include "player/Booster.h"

#include <set>

namespace qv::test {
namespace {

constexpr int LAST = 20; // of variant 1

class CruiseRocketTest : public RangeTest<61> {
protected:
    CruiseRocketTest() { pool.fill(1, 1); }

    Ref<CruiseRocket> launchOnScreen(int number) {
        Ref<CruiseRocket> rocket = start(pool, LaunchedData{.number = number});
        // Waits until the rocket is well inside the right edge at 180, since it cannot be hit
        // before it is on screen.
        runUntil([&] { return rocket->x < 100; });
        return rocket;
    }
    void runOut() {
        // The pool has one rocket, so a free one means that this flight is over; -1, the answer
        // after 5000 frames, fails the check.
        ASSERT_GE(runUntil([&] { return pool.freeCount() > 0; }), 0);
    }

    Pool<CruiseRocket> pool;
};

TEST_F(CruiseRocketTest, EachVariantHasItsOwnPaceSpreadAndLength) {
    struct Case {
        int id, frames, dY, last;
    };
    for (const Case& wave : {Case{0, 77, 130, 15}, {1, 73, 140, 20}, {2, 69, 150, 22}, {3, 65, 160, 25}}) {
        // The last three numbers cover both signs of the offset and the end of the chain. In
        // variant 0, rocket 13 asks for 14 at 130, rocket 14 asks for 15 at -130, and rocket 15
        // asks for nothing.
        for (const int number : {wave.last - 2, wave.last - 1, wave.last}) {
            SCOPED_TRACE(testing::Message() << "variant " << wave.id << ", rocket " << number);
            range->launches.clear();
            const Ref<CruiseRocket> rocket = range->add<CruiseRocket>(wave.id);
            rocket->init({.number = number});
            run(wave.frames - 1, {6, 0});
            EXPECT_TRUE(range->launches.empty());
            run(1);
            // The comparison gives 1 or 0, so one launch is expected before the last number and
            // none from the last.
            ASSERT_EQ(range->launches.size(), number < wave.last);
            for (const LaunchedData& next : range->launches) {
                EXPECT_EQ(next.number, number + 1);
                EXPECT_EQ(next.y, number % 2 ? wave.dY : -wave.dY);
            }
            rocket->dispose();
        }
    }
}

TEST_F(CruiseRocketTest, EntersUnderAnArrowAndCannotBeHitUntilItIsOnScreen) {
    const Ref<CruiseRocket> rocket = start(pool, LaunchedData{.number = 3});
    run(60, {0, -9});
    // The world has moved up by 60 * 9 = 540 pixels, yet the rocket is held at the top edge, -320.
    EXPECT_EQ(rocket->y, -320);
    EXPECT_FALSE(range->fireRocket(rocket->position()));
    EXPECT_EQ(range->arrows.back().slot, 1);
    EXPECT_EQ(range->arrows.back().point, (Point{180, -240}));
    run(13);
    // An arrow sent without an angle marks the end of the warning, as the rocket is now in view.
    EXPECT_FALSE(range->arrows.back().angle);
    EXPECT_TRUE(shootAt(*rocket));
}

TEST_F(CruiseRocketTest, EveryRocketGetsThroughInTheEndAndNeverClimbsSteeply) {
    for (int number = 0; number < 6; ++number) {
        const Ref<CruiseRocket> rocket = start(pool, LaunchedData{number % 2 ? -140.0 : 140.0, number});
        const int frames = runUntil([&] {
            // The check sits in the condition so that it is made before each frame of the flight;
            // -0.7854 is -PI / 4.
            EXPECT_LE(rocket->rotation, -0.7854);
            return !rocket->isOnStage();
        });
        EXPECT_NEAR(frames, 170, 50);
        EXPECT_EQ(range->times(CRUISE_ROCKET_EXPLODED), number + 1);
    }
}

TEST_F(CruiseRocketTest, ALastRocketThatEscapesIsReplaced) {
    launchOnScreen(LAST);
    runOut();
    ASSERT_EQ(range->launches.size(), 1);
    EXPECT_EQ(range->launches[0].number, LAST + 1);
    // A replacement has its own offset: by the rule for ordinary launches, the even number 20
    // would have given -140.
    EXPECT_EQ(range->launches[0].y, -150);
    EXPECT_TRUE(range->crates.empty());
}

TEST_F(CruiseRocketTest, OnlyTheLastRocketWinsTheDayAndDropsTheCrates) {
    global.boosterPrice = 150;
    ASSERT_TRUE(shootAt(*launchOnScreen(LAST - 1)));
    runOut();
    EXPECT_EQ(range->wins, 0);

    ASSERT_TRUE(shootAt(*launchOnScreen(LAST)));
    // The win is counted in the frame of the hit, while the crates follow 22 frames later, once
    // the blast has burst.
    EXPECT_EQ(range->wins, 1);
    EXPECT_EQ(global.defeatedEnemiesCnt, 2);
    EXPECT_EQ(runUntil([&] { return !range->crates.empty(); }), 22);
    ASSERT_EQ(range->crates.size(), 4);
    EXPECT_EQ(range->crates[0].sign, 1);
    EXPECT_EQ(range->crates[3].sign, -1);
    EXPECT_EQ(range->crates[3].money, 150);
    EXPECT_EQ(range->crates[3].point, range->bursts.back());
}

TEST_F(CruiseRocketTest, EscapingWhileItBlowsUpReturnsItToItsPoolOnce) {
    const Ref<CruiseRocket> rocket = launchOnScreen(0);
    // Puts the rocket far beyond the left edge, so that the escape falls inside the blast and both
    // could end the same flight.
    rocket->x = -330;
    ASSERT_TRUE(range->fireRocket(rocket->position()));
    run(60);
    EXPECT_EQ(range->times(CRUISE_ROCKET_EXPLODED), 1);
    EXPECT_EQ(pool.freeCount(), 1);
}

// The day is decided by the hit, so the escape during the blast costs the ground nothing, and with no crate
// to wait for the day is won.
TEST(CruiseRocketWave, ALastRocketHitAtTheLeftEdgeThatEscapesInItsBlastDropsNothingAndTheDayIsWon) {
    constexpr int BURST_FRAME = 21; // of the blast: the rocket stops, and a last one would drop its crates
    constexpr double BEYOND_LEFT_EDGE = 120;
    constexpr int ROCKET_DAMAGE = 20;
    TestBattle game(61);
    const auto rocketsInFlight = [&] {
        const std::vector<CruiseRocket*> rockets = game.all<CruiseRocket>();
        return std::set<CruiseRocket*>(rockets.begin(), rockets.end());
    };
    const auto launchedSince = [&](const std::set<CruiseRocket*>& before) {
        std::vector<CruiseRocket*> launched;
        // set_difference needs both ranges sorted in the same order, which the sets provide;
        // comparing plain lists of rockets would not be reliable.
        std::ranges::set_difference(rocketsInFlight(), before, std::back_inserter(launched));
        return launched;
    };
    std::set<CruiseRocket*> rockets = rocketsInFlight();
    game.battle().send(LAUNCHED, {.number = LAST});
    const std::vector<CruiseRocket*> launched = launchedSince(rockets);
    ASSERT_EQ(launched.size(), 1U);
    CruiseRocket& last = *launched[0];
    game.step(75); // on screen

    // Taken again after the 75 steps, so that rockets which came in meanwhile are not mistaken for
    // the replacement.
    rockets = rocketsInFlight();
    last.x = -global.halfStageWidth - BEYOND_LEFT_EDGE;
    const Ref<Rocket> shot = game.battle().add<Rocket>();
    shot->send(ROCKET_MOVED, {last.position(), last.position(), 0, ROCKET_DAMAGE});
    // A rocket leaves the stage when something takes it, so this proves the hit.
    ASSERT_FALSE(shot->isOnStage());
    int blastFrames = 0;
    for (; last.isOnStage() && blastFrames < BURST_FRAME; ++blastFrames)
        game.step();
    // The rocket must be gone before frame 21, or the case would test an ordinary burst and not an
    // escape.
    EXPECT_LT(blastFrames, BURST_FRAME);
    EXPECT_TRUE(game.all<CruiseRocketExplosion>().empty());

    const std::vector<CruiseRocket*> replacements = launchedSince(rockets);
    ASSERT_EQ(replacements.size(), 1U);
    EXPECT_GT(replacements[0]->x, global.halfStageWidth);
    // Gives crates time to appear: 30 frames is more than the 21 that the burst would have needed.
    game.step(30);
    EXPECT_EQ(global.boostersNum, 0);
    EXPECT_TRUE(game.all<Booster>().empty());

    ASSERT_TRUE(game.stepUntilScene(SceneId::Upgrade));
    EXPECT_EQ(global.levelLim, 62);
    EXPECT_EQ(global.dayType, DayType::Normal);
}

TEST_F(CruiseRocketTest, TheWaveEndsWithTheBattle) {
    start(pool, LaunchedData{});
    range->send(GAME_OVER, BattleResult::GroundLost);
    EXPECT_TRUE(range->arrows.back().isFinal);
    runOut();
    EXPECT_TRUE(range->launches.empty());
}

TEST_F(CruiseRocketTest, GlaresSoundAfterTheirDelaysAndEndByThemselves) {
    range->add<CruiseRocketExplosion>(0, 0.5);
    range->add<CruiseRocketExplosion>(8, 0.5);
    // The second count starts where the first ended, so the glare with delay 8 sounds on frame 9,
    // and both are gone near frame 39.
    EXPECT_EQ(runUntil([&] { return timesPlayed("explosion01") == 1; }), 1);
    EXPECT_EQ(runUntil([&] { return timesPlayed("explosion01") == 2; }), 8);
    EXPECT_NEAR(runUntil([&] { return range->children().empty(); }), 30, 1);
}

} // namespace
} // namespace qv::test
