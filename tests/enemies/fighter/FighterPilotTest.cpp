/*
 * Steers a fighter's pilot frame by frame and measures how long he takes to change the sign of his
 * turn, and how fast he turns. The pilot and the fixture share rotSign: steer() and breakOff()
 * change it, and the tests set it directly to put him into a turn. The random value is passed in
 * as a plain number, so the expected frame counts are exact.
 */
#include "enemies/fighter/FighterPilot.h"

#include "app/Global.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

constexpr Pursuit::Turn RIGHT{.sign = 1};
constexpr Pursuit::Turn LEFT{.sign = -1};

class FighterPilotTest : public testing::Test {
protected:
    // The level is global and the turn rate test changes it, so it is put back to 1 for each test.
    FighterPilotTest() { global.level = 1; }

    FighterPilot pilotOf(EnemyKind kind, int id = 0) { return {rotSign, fighterTypeOf(kind), id}; }

    // The frames for which he is asked to turn that way until his sign changes; 1000 if it never does.
    int framesToChange(FighterPilot& pilot, Pursuit::Turn desired, double rnd) {
        const int before = rotSign;
        int frames = 0;
        // The frame of the change is counted too: a sign that changes on the first call gives 1.
        for (; rotSign == before && frames < 1000; ++frames)
            pilot.steer(desired, rnd);
        return frames;
    }

    int rotSign = 0;
};

TEST_F(FighterPilotTest, ReactsLateOnScreenAndSoonOutOfSight) {
    FighterPilot pilot = pilotOf(EnemyKind::Fighter0);
    EXPECT_EQ(framesToChange(pilot, RIGHT, 0.5), 56);
    EXPECT_EQ(rotSign, 1);

    // A disagreement that does not last is forgotten.
    for (int i = 0; i < 50; ++i)
        pilot.steer(LEFT, 0.5);
    // One frame of agreement wipes out the 50 frames of disagreement, so the 6 below are counted
    // from nothing.
    pilot.steer(RIGHT, 0.5);
    pilot.isOffScreen = true;
    EXPECT_EQ(framesToChange(pilot, LEFT, 0.99), 6);
}

TEST_F(FighterPilotTest, TurnRateFollowsKindDayAndSight) {
    struct Case {
        EnemyKind kind;
        int day;
        bool isOffScreen;
        bool isFine;
        double rate;
    };
    using enum EnemyKind;
    for (const Case& c : std::initializer_list<Case>{{Fighter0, 1, false, false, 0.02},
                                                     {Fighter0, 1, true, false, 0.03},
                                                     {Fighter4, 1, true, false, 0.06},
                                                     {Fighter4, 5, false, false, 0.04},
                                                     {Fighter4, 5, true, false, 0.04},
                                                     {Fighter4, 1, false, true, 0.0005}}) {
        global.level = c.day;
        FighterPilot pilot = pilotOf(c.kind);
        pilot.isOffScreen = c.isOffScreen;
        rotSign = -1;
        pilot.steer({-1, c.isFine}, 0);
        for (int i = 0; i < 10; ++i)
            pilot.turn();
        EXPECT_DOUBLE_EQ(pilot.turn(), -c.rate);
        rotSign = 0;
        EXPECT_DOUBLE_EQ(pilot.turn(), -c.rate) << "without a sign the turn goes on";
    }
}

TEST_F(FighterPilotTest, ReversesAnEndlessTurnUnlessHeKeepsFiring) {
    FighterPilot pilot = pilotOf(EnemyKind::Fighter4, 3);
    rotSign = 1;
    for (int i = 0; i < 150; ++i)
        pilot.steer(RIGHT, 0.5);
    pilot.noteBurst();
    // These 160 frames come on top of the 150 flown before the burst; with no new burst, the last
    // turn below lasts only 140.
    EXPECT_EQ(framesToChange(pilot, RIGHT, 0.5), 160);
    EXPECT_EQ(framesToChange(pilot, RIGHT, 0.5), 60 + 26) << "the hold, then his reaction";
    EXPECT_EQ(framesToChange(pilot, RIGHT, 0.5), 140);
}

TEST_F(FighterPilotTest, HoldsABreakOffBeforeHeDecidesAgain) {
    FighterPilot pilot = pilotOf(EnemyKind::Fighter4);
    rotSign = 1;
    pilot.breakOff(0.5);
    EXPECT_EQ(rotSign, -1);
    EXPECT_TRUE(pilot.isDefending());
    // He holds the break-off for 25 frames and then takes 6 to react, so the sign changes on the
    // 31st call.
    EXPECT_EQ(framesToChange(pilot, RIGHT, 0), 25 + 6);
    EXPECT_FALSE(pilot.isDefending());
}

} // namespace
} // namespace qv::test
