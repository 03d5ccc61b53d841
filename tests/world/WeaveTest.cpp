/*
 * Checks how a Weave chooses its heading, ramps its turn rate and swings to and fro about the lead
 * point. The turn and steer tests depend on call order, since each call builds on the state the
 * last one left.
 */
#include "world/Weave.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr Weave::Handling HANDLING{
    .ramp = 0.0005, .rotSpeedMAX = 0.002, .k0 = 0.15, .levelFrame = 45, .widestBand = 0.25};

TEST(Weave, AimsAtAPointAboveButUnderAPointBelow) {
    // Above, the heading is the plain bearing: atan(50 / 50) = 0.7854 for dy = -50. For dy = 50
    // that would be 2.3562, but 1.2331 is expected.
    const std::pair<double, double> cases[]{{-1000, 0.05}, {-50, 0.7854}, {-1, 1.5508}, {0, 0},
                                            {50, 1.2331},  {78, 1.5712},  {200, 2.0815}};
    for (const auto& [dy, heading] : cases)
        EXPECT_NEAR(Weave::targetHeading({50, dy}), heading, 5e-4) << dy;
}

TEST(Weave, RampsItsTurnThroughZeroAndBanksWithinTheClip) {
    Weave weave(HANDLING, {.frame = 45});
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LE(weave.turn(), 0.002);
        ASSERT_LE(weave.bank(), 89);
    }
    weave.reverse();
    // From 0.002 each turn takes off the ramp of 0.0005: zero after four turns, -0.002 after
    // eight, and there it stays.
    for (const double rate : {0.0015, 0.001, 0.0005, 0.0, -0.0005, -0.001, -0.0015, -0.002, -0.002})
        EXPECT_NEAR(weave.turn(), rate, 1e-12);
}

TEST(Weave, TurnsBackOnlyOutsideItsBandAndDrawsANewOneOnlyThen) {
    constexpr Point LEAD{50, 0}; // heading 0
    Weave weave(HANDLING, {});
    // 0.8 of widestBand 0.25 gives a band of 0.2. The later calls pass 0, so a band drawn too
    // early would turn the weave back at -0.19 already.
    weave.steer(0.01, LEAD, 0.8);
    EXPECT_EQ(weave.rotSign, -1);
    weave.steer(0.5, LEAD, 0);
    weave.steer(-0.19, LEAD, 0);
    EXPECT_EQ(weave.rotSign, -1);
    weave.steer(-0.21, LEAD, 0);
    EXPECT_EQ(weave.rotSign, 1);
}

} // namespace
} // namespace qv
