/*
 * Checks the pictures of the large aircraft without flying them, apart from the last test.
 * DeathSpin yields one pose per roll(), and a Hull shows it by moving its pieces, so the tests
 * compare poses or positions from one roll to the next. The wing tables are read directly from the
 * layouts. The health ring is tested alone for its segments and on a bomber for its timing.
 */
#include "enemies/large/Airspace.h"
#include "enemies/large/LargeModels.h"
#include "enemies/large/PodHull.h"
#include "enemies/large/WholeHull.h"
#include "player/MachineGunTrunk.h"

namespace qv::test {
namespace {

TEST(DeathSpin, RollsBackThroughLevelFlightAndThenRoundAtASteadyPace) {
    EXPECT_EQ(DeathSpin(largeModels::HEAVY_SPIN, 45, 0).roll().frame, 46);
    // The starting frame settles the direction: from 45 the roll goes up to 46, from 46 it goes
    // down to 44.
    EXPECT_EQ(DeathSpin(largeModels::HEAVY_SPIN, 46, 0).roll().frame, 44);

    DeathSpin spin(largeModels::MEDIUM_SPIN, 100, 0);
    SpinFrame pose;
    while (!pose.isStall)
        pose = spin.roll();
    // The pose is rolled at the end of each pass, so the first one checked is the stall that ended
    // the loop above.
    for (int frame = 87; frame >= 0; --frame, pose = spin.roll())
        ASSERT_TRUE(pose.isStall && pose.frame == frame) << frame;
    // Steps of 4 from 119 end at 3, which makes 30 frames for a full turn before the next stall.
    for (int frame = 119; frame >= 0; frame -= 4, pose = spin.roll())
        ASSERT_TRUE(!pose.isStall && pose.frame == frame) << frame;
    EXPECT_TRUE(pose.isStall);
}

TEST(Hull, NoEngineOrTurretJumpsAnywhereInARoll) {
    struct Case {
        int day;
        std::function<Ref<Hull>()> make;
        DeathSpin::Rule rule;
        double longestStep = 4;
    };
    const Case cases[]{{TWIN_DAY, WholeHull::twinBomber, largeModels::TWIN_SPIN},
                       {FOUR_ENGINE_DAY, WholeHull::fourEngineBomber, largeModels::MEDIUM_SPIN},
                       {AIRLINER_DAY, WholeHull::airliner, largeModels::MEDIUM_SPIN},
                       {HEAVY_DAY, PodHull::heavyBomber, largeModels::HEAVY_SPIN, 9},
                       {MINE_DAY, PodHull::minelayer, largeModels::HEAVY_SPIN, 8}};
    for (const Case& each : cases) {
        Airspace sky(each.day);
        const Ref<Hull> hull = each.make();
        // The same frame as the spin starts from, so that the first roll is also compared with a
        // neighbouring pose.
        hull->showBank(30);
        const std::size_t pieces = hull->children().size();
        DeathSpin spin(each.rule, 30, 0);
        for (int i = 0; i < 400; ++i) {
            // Pieces are remembered by node and not by index, so a change in their drawing order
            // is not taken for a jump.
            std::vector<std::pair<Ref<Node>, double>> before;
            for (const Ref<Node>& piece : hull->children())
                before.emplace_back(piece, piece->x);
            hull->showSpin(spin.roll());
            ASSERT_EQ(hull->children().size(), pieces);
            for (const auto& [piece, x] : before)
                ASSERT_NEAR(piece->x, x, each.longestStep)
                    << "day " << each.day << ", frame " << hull->frame();
        }
    }
}

TEST(Hull, TheFuselageHidesTheTurretsOnItsFarSide) {
    Airspace sky(HEAVY_DAY);
    const Ref<Hull> hull = PodHull::heavyBomber();
    const auto lowestTurretX = [&](double frame) {
        hull->showBank(frame);
        // findAll() goes through the children in order, so the first trunk is the lowest one in
        // the hull.
        return findAll<MachineGunTrunk>(*hull).at(0)->x;
    };
    EXPECT_GT(lowestTurretX(45), 0);
    // Just under 45 the other turret is lowest, so the change comes at 45 itself and the frame is
    // not rounded first.
    EXPECT_LT(lowestTurretX(44.9), 0);
    EXPECT_GT(lowestTurretX(60), 0);
}

TEST(Hull, WingsSeenEdgeOnStillSpanTheFuselage) {
    Airspace sky(HEAVY_DAY);
    const Ref<Hull> hull = PodHull::heavyBomber();
    hull->showBank(45);
    EXPECT_EQ(hull->wingSpan().left, -11);
    EXPECT_EQ(hull->wingSpan().right, 11);
    hull->showBank(90);
    EXPECT_NEAR(hull->wingSpan().left, -59.5, 0.1);
    EXPECT_NEAR(hull->wingSpan().right, 73.5, 0.1);
}

// Seen nearly edge-on, a wing tip keeps to the fuselage's side, and only there.
TEST(Hull, WingTipsHoldTheFuselagesWidthOnlyAboutLevelFlight) {
    struct Hold {
        const RollTable& span;
        int first;
        int last;
        double value;
    };
    const HullLayout& twin = HullLayout::twinBomber();
    const HullLayout& fourEngine = HullLayout::fourEngineBomber();
    const HullLayout& airliner = HullLayout::airliner();
    const Hold holds[]{{twin.wingLengthArr.left, 52, 68, -10.25},
                       {fourEngine.wingLengthArr.left, 50, 69, -8.7},
                       {fourEngine.wingLengthArr.right, 55, 62, 11},
                       {airliner.wingLengthArr.left, 46, 75, -8.95}};
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.value);
        // Checked both ways: the twin's left tip must equal -10.25 at frames 52 to 68, and must
        // differ from it at 51 and 69.
        for (int frame = 0; frame < 120; ++frame)
            EXPECT_EQ(hold.span[frame] == hold.value, frame >= hold.first && frame <= hold.last) << frame;
    }
}

// The frame of each segment, or -1 for one that is gone.
std::vector<int> segmentsOf(const HealthCircleBomber& ring) {
    std::vector<int> frames;
    for (const MovieClip* segment : findAll<MovieClip>(ring))
        frames.push_back(segment->visible ? segment->currentFrame() : -1);
    return frames;
}

TEST(HealthCircleBomber, EmptiesOneSegmentAtATime) {
    using enum HealthCircleBomber::Type;
    struct Case {
        HealthCircleBomber::Type type;
        double start;
        std::vector<double> hits;
        std::vector<int> segments;
    };
    const Case cases[]{{TwinBomber, 1, {0.99}, {1, 0}},
                       {TwinBomber, 1, {0.52}, {24, 0}},
                       {TwinBomber, 1, {0.3}, {-1, 0}},
                       {TwinBomber, 1, {0.3, 0.2}, {-1, 15}},
                       {TwinBomber, 0, {0}, {-1, -1}},
                       {FourEngineBomber, 1, {0.995}, {0, 0, 0, 0}},
                       {FourEngineBomber, 0.5, {0.4}, {-1, -1, 5, 0}}};
    for (const Case& each : cases) {
        Airspace sky(each.type == TwinBomber ? TWIN_DAY : FOUR_ENGINE_DAY);
        const auto ring = sky.host->add<HealthCircleBomber>(each.type, each.start);
        for (const double kHealth : each.hits)
            ring->init(kHealth);
        EXPECT_EQ(segmentsOf(*ring), each.segments);
    }
}

TEST(HealthCircleBomber, StaysUprightAndGoesThirtyFramesAfterTheLastHit) {
    Airspace sky(TWIN_DAY);
    const auto bomber = sky.launchTwin({0, -100});
    const HealthCircleBomber& ring = *findAll<HealthCircleBomber>(*bomber).at(0);
    sky.step();
    EXPECT_FALSE(ring.visible);
    sky.shoot(*bomber);
    sky.step(2);
    sky.shoot(*bomber);
    // By now 31 frames have passed since the first hit, so the ring is still visible only because
    // the second hit restarted the count.
    sky.step(29);
    EXPECT_TRUE(ring.visible);
    // The ring is a child of the bomber and turns with it, so it must carry the opposite rotation
    // to stay upright.
    EXPECT_EQ(ring.rotation + bomber->rotation, 0);
    sky.step();
    EXPECT_FALSE(ring.visible);
}

} // namespace
} // namespace qv::test
