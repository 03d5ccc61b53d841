/*
 * Flies one mine-laying bomber through an airspace and checks its waiting, swaying, mining and
 * fall. Messages sent through the host drive it, and the logs of arrows and mines keep the frame
 * and payload of what it sends back. It stays put until TARGET_REACHED, so the tests of its active
 * phase send that first.
 */
#include "enemies/large/Airspace.h"

namespace qv::test {
namespace {

constexpr Point START{130, -430};

class Minelayer : public testing::Test {
protected:
    Airspace sky{MINE_DAY};
    // Both logs are taken before the bomber is launched, so the arrow of frame 0 is recorded.
    Log<ArrowData>& arrows = sky.log(OUT_OF_BOUNDS);
    Log<Point>& mines = sky.log(PARACHUTE_BOMB_DROPPED);
    Ref<EnemyBomber3> minelayer = sky.launch<EnemyBomber3>(START, LEVEL, 0, 1);
};

TEST_F(Minelayer, WaitsUntouchableUnderItsArrowUntilTheTargetIsReached) {
    sky.step(100);
    sky.host->send(MC_MOVED, {5, 5});
    EXPECT_EQ(minelayer->position(), START);
    EXPECT_FALSE(sky.shoot(*minelayer));
    EXPECT_TRUE(mines.records.empty());
    ASSERT_EQ(arrows.frames, std::vector{0});
    EXPECT_EQ(arrows.records[0].angle, LEVEL);
    // The arrow lies where the line from the centre to the bomber crosses the top edge at y =
    // -320: 130 * 320 / 430 is about 96.7.
    EXPECT_NEAR(arrows.records[0].point.x, 130.0 * 320 / 430, 1e-9);

    sky.host->send(TARGET_REACHED);
    sky.host->send(MC_MOVED, {5, 5});
    EXPECT_EQ(minelayer->position(), (START + Point{5, 5}));
}

TEST_F(Minelayer, SwaysAboutLevelFlightNoseUpFirstWhateverHitsIt) {
    sky.host->send(TARGET_REACHED);
    for (int i = 0; i < 15; ++i) {
        const double before = minelayer->rotation;
        sky.step();
        ASSERT_LT(minelayer->rotation, before);
        ASSERT_TRUE(sky.shoot(*minelayer));
    }
    std::vector<double> headings;
    for (int i = 0; i < 3000; ++i) {
        sky.step();
        headings.push_back(minelayer->rotation);
    }
    // The sway is about 0.16 either side of PI / 2, which is 1.571.
    EXPECT_NEAR(std::ranges::min(headings), 1.41, 0.05);
    EXPECT_NEAR(std::ranges::max(headings), 1.73, 0.05);
}

TEST_F(Minelayer, LaysMinesSilentlyAfterTheBattle) {
    sky.host->send(TARGET_REACHED);
    sky.step(61);
    ASSERT_EQ(mines.frames, std::vector{61});
    EXPECT_LT(distanceSquared(mines.records[0], minelayer->position() + Point{-30, 9 - 70}), square(4));

    sky.host->send(GAME_OVER, BattleResult::AircraftLost);
    sky.step(8000);
    // At 60 frames or less between mines, 8000 frames bring over 130 of them, enough for both ends
    // of the range to turn up.
    EXPECT_EQ(gapRange(mines.frames), std::pair(31, 60));
    EXPECT_EQ(sky.timesPlayed("parachuteOpen00"), 1);
}

TEST_F(Minelayer, FallsAfterTwentyHitsSavesNothingAndIgnoresThePan) {
    sky.host->send(TARGET_REACHED);
    sky.step();
    EXPECT_EQ(sky.shootDown(*minelayer), 20);
    sky.host->send(GAME_OVER, BattleResult::EnemiesBeaten);
    EXPECT_EQ(global.ENEMIES_SAVED_DATA_ARR[0], EnemyEntry{});

    // With the host shifted, the bomber appears at 425 - 200 = 225, yet it is disposed of: its own
    // y decides.
    sky.host->y -= 200;
    minelayer->y = 425;
    sky.step();
    EXPECT_TRUE(minelayer->isDisposed());
}

} // namespace
} // namespace qv::test
