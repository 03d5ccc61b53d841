/*
 * Drops nuclear bombs and warheads, which end the day if they reach the ground and lower the
 * battle's count of them if they are shot down. Bombs come from a pool of one and must return
 * before the next drop, while warheads are added directly. A hit object stays on stage for 32
 * frames, and in that time it takes no part in the ending of the day.
 */
#include "ordnance/Fau2Head.h"
#include "ordnance/NuclearBomb.h"
#include "ordnance/Range.h"

namespace qv::test {
namespace {

class NuclearBombTest : public RangeTest<87> {
protected:
    NuclearBombTest() { pool.fill(1); }

    Ref<NuclearBomb> drop(Point point) { return start(pool, NuclearBombDropData{.point = point}); }

    Pool<NuclearBomb> pool;
};

const MachineGunFlash& flashOf(const Node& target) {
    // Expects the flash as the second child; the cast to a reference throws if another kind of
    // node is there.
    return dynamic_cast<const MachineGunFlash&>(*target.children().at(1));
}

TEST_F(NuclearBombTest, EndsTheDayOnTheGroundAndIsStillCounted) {
    const Ref<NuclearBomb> bomb = drop({0, 100});
    runUntil([&] { return !bomb->isOnStage(); });
    EXPECT_NEAR(bomb->y, 352, 2);
    EXPECT_EQ(range->times(NUCLEAR_EXPLODED), 1);
    EXPECT_EQ(range->nuclears, 0);
    EXPECT_EQ(pool.freeCount(), 1);
}

TEST_F(NuclearBombTest, BulletsPassForSevenFramesAndFlashWhereTheyHitButRocketsAtTheCentre) {
    Ref<NuclearBomb> bomb = drop({50, -200});
    bomb->rotation = PI / 2;
    const auto shootNose = [&] { return range->fireBullet({65, 0}, {65, -210}); };
    // The condition fires a fresh bullet before each frame, so those after 0 to 6 frames pass and
    // the one after 7 hits.
    EXPECT_EQ(runUntil(shootNose), 7);
    EXPECT_NEAR(flashOf(*bomb).x, 0, 0.01);
    // The flash is placed in the bomb's own axes: 15 pixels to the right on screen is -15 along y
    // for a bomb turned by PI / 2.
    EXPECT_NEAR(flashOf(*bomb).y, -15, 0.1);
    // Lets the shot bomb finish and return, since the pool has no other to hand out.
    run(32);

    bomb = drop({50, -200});
    EXPECT_TRUE(range->fireRocket({60, -190}));
    EXPECT_TRUE(flashOf(*bomb).visible);
    EXPECT_EQ(flashOf(*bomb).position(), Point{});
    EXPECT_EQ(range->nuclears, -2);
}

// A target that comes into the battle after the bomb has been dropped, and takes every bullet it hears of.
class LaterTarget : public Node {
public:
    LaterTarget() { subscribe<&LaterTarget::onBulletMoved>(MC_BULLET_MOVED); }

    int taken = 0;

private:
    void onBulletMoved(const BulletMovedData& /*bullet*/, Delivery& delivery) {
        MachineGunBullet::claim(delivery);
        ++taken;
    }
};

TEST_F(NuclearBombTest, HearsOfBulletsBeforeTargetsThatCameAfterItsDrop) {
    const Ref<NuclearBomb> bomb = drop({50, -200});
    run(3);
    const Ref<LaterTarget> later = range->add<LaterTarget>();
    // Makes seven frames since the drop, the age at which bullets begin to hit. A bomb that
    // subscribed only now would stand behind the later target, which would claim the bullet first.
    run(4);
    EXPECT_TRUE(range->fireBullet({53, bomb->y + 200}, {53, bomb->y - 20}));
    EXPECT_EQ(range->nuclears, -1);
    EXPECT_EQ(later->taken, 0);
}

TEST_F(NuclearBombTest, IsHitWhereItIsSeenAfterTheWorldHasMoved) {
    const Ref<NuclearBomb> bomb = drop({50, -200});
    run(7, {6, 0});
    const auto shootUpAt = [&](double dx) {
        return range->fireBullet({bomb->x + dx, 0}, {bomb->x + dx, -210});
    };
    // Had the hit area lagged by one shift of 6 pixels, this bullet would pass 7 pixels from its
    // centre and the next one 14, and the two results would change places.
    EXPECT_FALSE(shootUpAt(-13));
    EXPECT_TRUE(shootUpAt(8));
}

TEST_F(NuclearBombTest, ShotDownItMaySinkBelowTheGroundLine) {
    const Ref<NuclearBomb> bomb = drop({0, 349});
    ASSERT_TRUE(range->fireRocket(bomb->position()));
    // The world carries the bomb 96 pixels down from 349, far past the ground line near 352,
    // without setting it off.
    EXPECT_EQ(runUntil([&] { return !bomb->isOnStage(); }, {0, 3}), 32);
    EXPECT_EQ(range->times(NUCLEAR_EXPLODED), 0);
    EXPECT_EQ(bomb->position(), range->bursts.at(0));
    EXPECT_EQ(pool.freeCount(), 1);
}

using WarheadTest = RangeTest<99>;

TEST_F(WarheadTest, BothDiveToTheGroundOneAfterTheOtherUnderTheirArrows) {
    const Ref<Fau2Head> first = range->add<Fau2Head>(0);
    const Ref<Fau2Head> second = range->add<Fau2Head>(1);
    run(1);
    ASSERT_EQ(range->arrows.size(), 2);
    EXPECT_EQ(range->arrows[1].slot, 1);
    EXPECT_TRUE(range->arrows[1].angle);

    runUntil([&] { return range->times(NUCLEAR_EXPLODED) == 1; });
    EXPECT_TRUE(first->isDisposed());
    EXPECT_NEAR(first->rotation, -2.9, 0.01);
    EXPECT_GT(runUntil([&] { return range->times(NUCLEAR_EXPLODED) == 2; }), 300);
    EXPECT_FALSE(range->arrows.back().angle);
}

TEST_F(WarheadTest, SoundsOnlyTheFirstTimeItComesIntoView) {
    const Ref<Fau2Head> warhead = range->add<Fau2Head>(0);
    game.platform().audio.forgetStarted();
    // The log is cleared once, before the loop, so a second sound on the return from -900 would
    // raise the size to 2.
    for (const double y : {0, -900, 0}) {
        warhead->moveTo({0, y});
        run(2);
        EXPECT_EQ(game.platform().audio.started().size(), 1);
    }
}

TEST_F(WarheadTest, OnlyARocketDestroysItAndItsArrowGoesWithIt) {
    const Ref<Fau2Head> warhead = range->add<Fau2Head>(0);
    run(1);
    EXPECT_FALSE(shootAt(*warhead));
    ASSERT_TRUE(range->fireRocket(warhead->position()));
    EXPECT_FALSE(range->fireRocket(warhead->position()));
    EXPECT_EQ(range->nuclears, -1);
    EXPECT_FALSE(range->arrows.back().angle);
    // The first frame already throws the warhead 400 pixels down, below the ground, and it must
    // still not explode there.
    EXPECT_EQ(runUntil([&] { return !warhead->isOnStage(); }, {0, 400}), 32);
    EXPECT_EQ(range->times(NUCLEAR_EXPLODED), 0);
}

} // namespace
} // namespace qv::test
