/*
 * Checks the flak battery, which fires on a fixed clock, and the shell, which picks an aim from
 * the player's movement and bursts there. The shell cases share one shell and put it back on the
 * stage for each shot, so they also show what a new flight resets and what it keeps.
 */
#include "ordnance/Range.h"
#include "ordnance/Shell.h"
#include "ordnance/ShellsCtrl.h"

namespace qv::test {
namespace {

class FlakTest : public RangeTest<7> {
protected:
    // The shell aims for a player who moves the world by this much.
    void fire(Point shift) {
        range->addChild(shell);
        run(1, shift);
    }
    void runOut() {
        ASSERT_GT(runUntil([&] { return !shell->isOnStage(); }), 0);
    }

    Ref<Shell> shell = make<Shell>();
};

TEST_F(FlakTest, BatteryFiresOnItsClockUntilTheBattleIsWon) {
    range->add<ShellsCtrl>(140, false);
    EXPECT_EQ(runUntil([&] { return range->times(FIRED) == 1; }), 141);
    range->send(GAME_OVER, BattleResult::AircraftLost);
    EXPECT_EQ(runUntil([&] { return range->times(FIRED) == 2; }), 141);
    range->send(GAME_OVER0);
    // 300 frames would have held two more shots at 141 frames each.
    run(300);
    EXPECT_EQ(range->times(FIRED), 2);
    EXPECT_EQ(range->fighterHolds, 0);
}

TEST_F(FlakTest, LeadModeReleasesTheEnemyOnceAfterNineHundredPixelsNetToTheRight) {
    range->add<ShellsCtrl>(140, true);
    run(10, {10, 0});
    // The first 10 frames move the world 100 pixels the other way, so 100 frames at -10 give a net
    // -900, which is not yet enough; the next one brings the release.
    EXPECT_EQ(runUntil([&] { return range->times(RECT_CENTER_MOVED) > 0; }, {-10, 3}), 101);
    run(200, {-10, 0});
    EXPECT_EQ(range->times(RECT_CENTER_MOVED), 1);
    // One hold in each frame up to the release, 10 + 101, and none in the 200 after it.
    EXPECT_EQ(range->fighterHolds, 111);
}

TEST_F(FlakTest, ShellBurstsWhereThePlayerWasHeading) {
    // The aim is -105 times the shift, as for {-2, 1}; in the second pair, y stops at 177.2 where
    // that rule would give 315.
    for (const auto& [shift, aim] :
         {std::pair<Point, Point>{{-2, 1}, {210, -105}}, {{1, -3}, {-105, 177.2}}}) {
        fire(shift);
        const int shakes = range->times(SHAKE);
        EXPECT_NEAR(runUntil([&] { return range->times(SHAKE) > shakes; }), 118, 4);
        runOut();
        EXPECT_LT(distanceSquared(range->bursts.back(), aim), 26);
    }
    EXPECT_EQ(range->times(BOMB_EXPLODED), 0);
}

TEST_F(FlakTest, ShellDestroysThePlayerOnlyBeforeItBursts) {
    fire({});
    runOut();
    EXPECT_EQ(range->times(BOMB_EXPLODED), 1);
    EXPECT_TRUE(range->bursts.empty());

    fire({});
    run(20);
    ASSERT_TRUE(shootAt(*shell));
    run(1);
    shell->moveTo({});
    runOut();
    EXPECT_EQ(range->times(BOMB_EXPLODED), 1);
    EXPECT_EQ(range->bursts.size(), 1);
}

TEST_F(FlakTest, ABurstingShellStillCatchesOneShotAndBurstsOnAsBefore) {
    fire({-2, 1});
    runUntil([&] { return range->times(SHAKE) > 0; });
    run(10);
    EXPECT_TRUE(shootAt(*shell));
    EXPECT_FALSE(range->fireRocket(shell->position()));
    EXPECT_EQ(timesPlayed("explosion00"), 2);
    // Counted from the shot, 10 frames into the burst.
    EXPECT_EQ(runUntil([&] { return !shell->isOnStage(); }), 18);
    EXPECT_EQ(range->times(SHAKE), 1);
    EXPECT_EQ(range->bursts.size(), 1);
}

TEST_F(FlakTest, ShellDoesNotBurstInTheMuzzleOnItsLastFlightsAim) {
    fire({-1, 0});
    // The aim for {-1, 0} is {105, 0}, and this move takes it to {0, 320}. The next flight must
    // choose a new aim before it compares distances, or it would burst at once.
    range->send(MC_MOVED, {-105, 320}); // leaves the aim point on the gun
    shell->removeFromParent();
    fire({-1, 0});
    run(10);
    EXPECT_EQ(range->times(SHAKE), 0);
}

TEST_F(FlakTest, ShellFallsSilentForGoodWhenThePlayerIsLostButNotTheGround) {
    for (const BattleResult result : {BattleResult::GroundLost, BattleResult::AircraftLost}) {
        fire({});
        range->send(GAME_OVER, result);
        runOut();
    }
    // No result is sent for this third flight, so its silence can only be left over from the lost
    // aircraft.
    fire({-2, 0});
    runOut();
    EXPECT_EQ(range->bursts.size(), 3);
    EXPECT_EQ(timesPlayed("explosion00"), 1);
}

} // namespace
} // namespace qv::test
