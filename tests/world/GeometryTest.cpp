/*
 * Checks the geometry behind battles: where segments cross, which part of an airframe is hit,
 * which way a pursuer turns, where an edge arrow sits, and how a filter and a roll table move
 * between values. Most tests run through a table of cases with expected results. Angles are in
 * radians; heading 0 points towards negative y.
 */
#include "app/Global.h"
#include "support/TestGame.h"
#include "world/EdgeArrow.h"
#include "world/HitGeometry.h"
#include "world/Pursuit.h"
#include "world/Roll.h"
#include "world/SmoothingFilter.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(HitGeometry, EndsMeetButParallelsDoNot) {
    EXPECT_EQ(getPointOfIntersection({{0, 0}, {4, 0}}, {{4, 0}, {4, 9}}), (Point{4, 0}));
    EXPECT_FALSE(getPointOfIntersection({{0, 0}, {4, 0}}, {{2, 0}, {6, 0}}));
    // The lines would cross at {2, 0}, but the second segment only begins at y = 1.
    EXPECT_FALSE(getPointOfIntersection({{0, 0}, {4, 0}}, {{2, 1}, {2, 9}}));
}

TEST(HitGeometry, AProjectileHitsThePartNearestToThePlayer) {
    constexpr Point CENTRE{100, 0};
    Airframe airframe;
    airframe.placeBody(CENTRE, Heading(0), 30, 30);
    // With heading 0 the body is the line x = 100 from y = -30 to 30, and the wing the line y =
    // -10 from x = 75 to 125.
    airframe.placeWing(CENTRE, Heading(0), 10, -25, 25);

    struct Case {
        Point origin;
        Point tip;
        std::optional<Point> hit;
    };
    // The player is at {0, 0}. In the second case the path x + y = 80 meets the wing at {90, -10}
    // and the body at {100, -20}, about 90.6 and 102 away, so the wing wins. The gates fit squared
    // distances from CENTRE: the tip {171, 20} gives 71² + 20² = 5441, over 5000, and a path 29.9
    // away gives 894, over 800.
    const std::vector<Case> cases{
        {{0, 20}, {120, 20}, Point{100, 20}},    // the body
        {{70, 10}, {110, -30}, Point{90, -10}},  // both: the wing is nearer
        {{90, 10}, {130, -30}, Point{100, 0}},   // both: the body is nearer
        {{0, 20}, {90, 20}, std::nullopt},       // not there yet
        {{0, 20}, {171, 20}, std::nullopt},      // long past
        {{0, 29.9}, {120, 29.9}, std::nullopt}}; // across the tail, but outside the path's gate
    for (const auto& [origin, tip, hit] : cases)
        EXPECT_EQ(airframe.hitBy({.tip = tip, .origin = origin}, CENTRE, {.tip = 5000, .path = 800}), hit)
            << tip.x << ", " << tip.y;

    // Right over the player a crossing is a miss, unless the target is not measured from the player.
    Airframe rocket;
    rocket.placeBody({}, Heading(0), 14, 14);
    const ProjectileData across{.tip = {20, 0}, .origin = {-20, 0}};
    EXPECT_FALSE(rocket.hitBy(across, {}, {.tip = 5000, .path = 900}));
    EXPECT_EQ(rocket.hitBy(across, {}, {.tip = 5000, .path = 900, .isOriginAMiss = false}), Point{});
}

TEST(Pursuit, TurnsTheShorterWayAndGentlyWhenAlmostThere) {
    struct Case {
        Point pursuer;
        double rotation;
        int sign;
        bool isFine;
    };
    // Seen from {-100, 0} the lead point bears about 1.571, so 1.56 is just short of it and 1.58
    // just past: opposite signs, both fine. From -3 the difference is 4.57, more than half a turn,
    // so the shorter way is the negative one.
    const std::vector<Case> cases{{{-100, 0}, 0, 1, false},    {{-100, 0}, 1.56, 1, true},
                                  {{-100, 0}, 1.58, -1, true}, {{-100, 0}, -3, -1, false},
                                  {{100, -1}, 0, -1, false},   {{100, -1}, 3, 1, false},
                                  {{0, 0}, 1, -1, false}}; // on the lead point there is no bearing
    for (const auto& [pursuer, rotation, sign, isFine] : cases) {
        const Pursuit::Turn turn = Pursuit(pursuer, {}).turnFrom(rotation);
        EXPECT_EQ(std::pair(turn.sign, turn.isFine), std::pair(sign, isFine)) << pursuer.x << " " << rotation;
    }
}

TEST(EdgePoint, LiesWhereTheLineToTheCentreCrossesAnEdgeThatTheObjectIsWellBeyond) {
    const auto game = startEmptyGame({}, {.screen = {360, 780}});
    // The stage reaches 180 to each side and 390 up and down. {200, 0} is only 20 past the side,
    // within the margin of 30, and gets no point; {360, 100} is scaled by 180 / 360 to {180, 50}.
    // At the top the point lies on y = -360, not -390.
    const std::vector<std::pair<Point, std::optional<Point>>> cases{
        {{200, 0}, std::nullopt},      {{360, 100}, Point{180, 50}},   {{-360, 0}, Point{-180, 0}},
        {{260, 780}, Point{130, 390}}, {{100, -720}, Point{50, -360}}, {{0, -410}, std::nullopt},
        {{205, -405}, std::nullopt}};
    for (const auto& [object, expected] : cases) {
        const std::optional<EdgePoint> found = findEdgePoint(object, {.margin = 30});
        // ASSERT leaves the test on a mismatch, so below expected is sure to hold a value whenever
        // found does.
        ASSERT_EQ(found.has_value(), expected.has_value()) << object.x << ", " << object.y;
        if (found) {
            EXPECT_LT(distanceSquared(found->point, *expected), 1e-12) << object.x << ", " << object.y;
        }
    }
}

TEST(SmoothingFilter, AnswersAStepWithADelayedCurve) {
    SmoothingFilter filter;
    // 0.001 is 0.1 cubed: the factor acts three times over on the first step, which gives the slow
    // start.
    EXPECT_NEAR(filter.stepToward(1, 0.1), 0.001, 1e-12);
    // Starts at 1 because stepToward above was the first frame.
    int frames = 1;
    for (; filter.value() < 0.9; ++frames)
        filter.step(0.1);
    EXPECT_EQ(frames, 50);
}

TEST(RollTable, PassesThroughItsRowsAndFollowsTheRollBetweenThem) {
    const AirframePoint tip{27.2, -1.1};
    const RollTable span = RollTable::ofLeftSpan(FULL_ROLL, tip, {{0, -6.5}, {30, -27.5}, {60, -6.5}}, 27.5);
    EXPECT_EQ(span[0], -6.5);
    EXPECT_EQ(span[30], -27.5);
    // A straight line between rows 0 and 30 would give (-6.5 - 27.5) / 2 = -17 here. The expected
    // value follows the sine of 45 degrees instead.
    EXPECT_NEAR(span[15], -tip.w * std::sqrt(0.5), 1);
    for (int frame = 1; frame < FULL_ROLL.frames; ++frame)
        EXPECT_NEAR(span[frame], span[frame - 1], 1.5) << frame;
}

} // namespace
} // namespace qv::test
