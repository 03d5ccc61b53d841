/*
 * Plays falling bombs and their ground flash frame by frame, with the player at the centre of the
 * screen. The bombs come from a pool that holds one, so a test can drop again only after the last
 * bomb has gone back, and a free count of 1 shows that it has.
 */
#include "ordnance/Bomb.h"

#include "ordnance/BombExplosion.h"
#include "ordnance/Range.h"

namespace qv::test {
namespace {

class BombTest : public RangeTest<3> {
protected:
    BombTest() { pool.fill(1, 0); }

    Ref<Bomb> drop(Point point) { return start(pool, BombDropData{.point = point}); }

    Pool<Bomb> pool;
};

TEST_F(BombTest, ReachesTheGroundFiftyPixelsBelowTheScreenHoweverFarToTheSide) {
    const Ref<Bomb> bomb = drop({900, 370});
    // The bomb stands at 370 = 320 + 50, exactly on the line, which does not count as reached; the
    // five frames that follow carry it past.
    range->send(MC_MOVED, {});
    EXPECT_EQ(range->times(GROUND_REACHED), 0);
    run(5);
    EXPECT_EQ(range->times(GROUND_REACHED), 1);
    EXPECT_FALSE(bomb->isOnStage());
    EXPECT_EQ(pool.freeCount(), 1);
}

TEST_F(BombTest, IsArmedFromItsFortiethFrame) {
    const Ref<Bomb> bomb = drop({});
    const int frames = runUntil([&] {
        // The bomb falls between checks, so it is put back on the player before each frame.
        bomb->moveTo({});
        return range->times(BOMB_EXPLODED) > 0;
    });
    EXPECT_EQ(frames, 40);
    EXPECT_EQ(pool.freeCount(), 1);
}

TEST_F(BombTest, IsHarmlessOnceTheBattleIsOver) {
    drop({0, -60});
    range->send(GAME_OVER0);
    run(400);
    EXPECT_EQ(range->times(BOMB_EXPLODED) + range->times(GROUND_REACHED), 0);
}

TEST_F(BombTest, TakesOneProjectileIsPushedAlongItAndFliesAgainAfterwards) {
    // The second flight reuses the same bomb, so a hit remembered from the first would make it
    // refuse the new projectile.
    for (int flight = 1; flight <= 2; ++flight) {
        const Ref<Bomb> bomb = drop({50, -200});
        EXPECT_FALSE(range->fireBullet({70, 0}, {70, -210}));
        // A rocket 15 pixels below the centre misses, while the one at -186, 14 pixels below,
        // hits.
        EXPECT_FALSE(range->fireRocket({50, -185}));
        ASSERT_TRUE(flight == 1 ? range->fireBullet({50, 0}, {50, -210}) : range->fireRocket({50, -186}));
        EXPECT_FALSE(shootAt(*bomb));
        EXPECT_FALSE(range->fireRocket(bomb->position()));

        EXPECT_EQ(runUntil([&] { return !bomb->isOnStage(); }), 34);
        ASSERT_EQ(range->bursts.size(), flight);
        EXPECT_NEAR(range->bursts.back().x, 50, 0.01);
        EXPECT_NEAR(range->bursts.back().y, -291.1, 0.1);
        EXPECT_EQ(bomb->position(), range->bursts.back());
        EXPECT_EQ(timesPlayed("explosion00"), flight);
    }
}

TEST_F(BombTest, ShotOnTheGroundLineReturnsToItsPoolOnce) {
    const Ref<Bomb> bomb = drop({0, 369});
    ASSERT_TRUE(range->fireRocket(bomb->position(), PI));
    run(60);
    EXPECT_EQ(range->times(GROUND_REACHED), 1);
    EXPECT_TRUE(range->bursts.empty());
    EXPECT_EQ(pool.freeCount(), 1);
}

TEST_F(BombTest, GroundFlashSoundsAtMostEveryThirdFrameAndStaysOnlyForTheCollapse) {
    const Ref<BombExplosion> flash = make<BombExplosion>();
    const auto hitGround = [&](double health) {
        flash->init(health);
        range->addChild(flash);
    };
    // The waits add up: the hits fall on frames 0, 2 and 5, and those on frames 0 and 5 sound.
    for (const auto& [framesBefore, sounds] : {std::pair{0, 1}, {2, 1}, {3, 2}}) {
        run(framesBefore);
        hitGround(0.5);
        EXPECT_EQ(timesPlayed("explosion01"), sounds);
    }
    EXPECT_EQ(runUntil([&] { return !flash->isOnStage(); }), 32);

    hitGround(0);
    run(200);
    EXPECT_EQ(timesPlayed("explosion01"), 2);
    EXPECT_EQ(timesPlayed("whoosh03"), 1);
    ASSERT_TRUE(flash->isOnStage());
    EXPECT_NEAR(flash->bounds().centre().y, 320 + 111, 1);
}

} // namespace
} // namespace qv::test
