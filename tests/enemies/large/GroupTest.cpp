/*
 * Checks how bombers fly as a group: the controller leads them into their dive, holds them while
 * they are beyond the edge, and goes when the last of them is shot down. Bombers must be launched
 * and then joined to the group that SetUp() creates; the log of centres is subscribed before that,
 * so it misses nothing.
 */
#include "enemies/large/Airspace.h"

namespace qv::test {
namespace {

class BomberGroup : public testing::Test {
protected:
    Ref<GroupBomber> join(Point at, double kHealth = 1) {
        Ref<GroupBomber> bomber = launchKind(sky, EnemyKind::Bomber0, at, kHealth);
        sky.host->group->addBomber(bomber);
        return bomber;
    }

    void SetUp() override { sky.host->group = sky.host->add<EnemyBombersCtrl>(false); }

    Airspace sky{TWIN_DAY};
    Log<Point>& centres = sky.log(RECT_CENTER_MOVED);
};

TEST(LeadProgram, AlternatesItsStepsAndMakesUpOneThatWasHeldBack) {
    LeadProgram program({.dy = 200, .hold = 200});
    std::vector<std::pair<int, double>> steps;
    for (int frame = 1; frame <= 600; ++frame)
        if (const double dy = program.advance(frame > 400 && frame < 500); dy != 0)
            steps.emplace_back(frame, dy);
    // A step of -100 follows 201 frames after each 200, and the next 200 comes 61 frames after
    // that. The one due at frame 464 is held back until 500, and the following step is counted
    // from there, at 561.
    EXPECT_EQ(steps, (decltype(steps){{1, 200}, {202, -100}, {263, 200}, {500, -100}, {561, 200}}));
}

TEST_F(BomberGroup, DivesAndBombsFromItsFirstFrames) {
    auto& drops = sky.log(BOMB_DROPPED);
    const auto bomber = join({-150, -200});
    sky.step(100);
    EXPECT_GT(bomber->y, -160);
    EXPECT_GE(drops.records.size(), 3U);
    EXPECT_EQ(centres.records, std::vector{Point{}});
}

TEST_F(BomberGroup, IsHeldBeyondTheEdgeAndCallsItsEscortsUntilThePlayerFollows) {
    const auto near = join({395, 0});
    const auto far = join({595, 100});
    sky.step(3);
    sky.host->send(MC_MOVED, {3, 0});
    EXPECT_EQ(near->x, 395);
    ASSERT_EQ(centres.records.size(), 3U);
    // Midway between the two bombers, (395 + 595) / 2 and (0 + 100) / 2; the scene's move of 3 has
    // not shifted them.
    EXPECT_EQ(centres.records[0], (Point{495, 50}));

    sky.host->send(MC_MOVED, {-30, 0});
    sky.step(3);
    EXPECT_GT(far->x, 565);
    ASSERT_EQ(centres.records.size(), 4U);
    EXPECT_EQ(centres.records[3], Point{});
}

TEST_F(BomberGroup, EndsWithItsLastLivingBomber) {
    const auto first = join({0, -100});
    const auto second = join({0, 200});
    join({-900, 0}, 0)->removeFromParent(); // destroyed before the battle was resumed
    sky.step();
    sky.shootDown(*first);
    sky.step();
    EXPECT_TRUE(sky.host->group->isOnStage());

    sky.shootDown(*second);
    sky.step();
    EXPECT_TRUE(sky.host->group->isDisposed());
    // One report at the start and one at the end; the first bomber's death at frame 2 adds none.
    EXPECT_EQ(centres.frames, (std::vector{1, 3}));
}

} // namespace
} // namespace qv::test
