#include "player/Rocket.h"
#include "player/Arena.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Rockets : public ArenaTest {
protected:
    Rockets() { pool.fill(1); }

    void launch(double heading, Point aim) {
        FiredData shot = shotFrom({}, heading, Side::Player);
        shot.rocketSpeed = 2.3;
        frame = 0;
        rocket = start(pool, shot);
        arena->send(TOUCH_TARGET_MOVED, aim);
    }

    Pool<Rocket> pool;
    Ref<Rocket> rocket;
    Heard<RocketMovedData>& moves = hear(ROCKET_MOVED);
    Heard<NoPayload>& ends = hear(MCROCKET_EXPLODED);
    Heard<ExplosionData>& bursts = hear(EXPLOSION);
};

TEST_F(Rockets, HomeOnTheAimMarkerAndAreHarmlessAtFirst) {
    const Point aim{-100, 220};
    launch(PI / 2, aim);
    runScrolling(100);
    EXPECT_EQ(moves.frames.front(), 21);
    EXPECT_TRUE(
        std::ranges::any_of(moves.payloads, [&](auto& move) { return distanceSquared(move.tip, aim) < 25; }));
    EXPECT_EQ(timesPlayed("rocketLaunch00"), 1);
}

TEST_F(Rockets, ComeBackFromBeyondASideButAreLostOverTheTop) {
    launch(PI / 2, {1000, 0});
    runScrolling(80);
    EXPECT_GT(rocket->x, 300);
    EXPECT_LE(moves.payloads.back().tip.x, 200);
    arena->send(TOUCH_TARGET_MOVED, {-100, 0});
    runScrolling(90);
    EXPECT_EQ(moves.frames.back(), frame);

    arena->send(TOUCH_TARGET_MOVED, {0, -1000});
    runScrolling(120);
    EXPECT_THAT(ends.frames, SizeIs(1));
    EXPECT_THAT(bursts.frames, IsEmpty());
    EXPECT_EQ(pool.freeCount(), 1u);
}

TEST_F(Rockets, CoastHarmlesslyOnceTheBattleIsDecided) {
    launch(0, {100, 100});
    arena->send(GAME_OVER0);
    runScrolling(40);
    EXPECT_EQ(rocket->rotation, 0);
    EXPECT_THAT(moves.frames, IsEmpty());
}

TEST_F(Rockets, ExplodeInPlaceForATargetAndServeAgain) {
    for (int flight = 0; flight < 2; ++flight) {
        launch(0, {0, -1000});
        runScrolling(25);
        const Point place = rocket->position();
        rocket->explode();
        runScrolling(40);
        EXPECT_EQ(moves.frames.back(), 25);
        EXPECT_EQ(bursts.payloads.back(), place);
    }
    EXPECT_THAT(bursts.frames, ElementsAre(43, 43));
    EXPECT_THAT(ends.frames, ElementsAre(54, 54));
    EXPECT_EQ(timesPlayed("explosion00"), 0);
}

TEST_F(Rockets, CanBeShotDownFromTheirThirtiethFrame) {
    launch(PI / 2, {1000, 0});
    runScrolling(29);
    EXPECT_FALSE(shootThrough(rocket->position()));
    runScrolling(1);
    const Point place = rocket->position();
    EXPECT_TRUE(shootThrough(place));
    EXPECT_FALSE(shootThrough(place));
    runScrolling(2);
    EXPECT_THAT(rocket->position() - place, isAt(0, -19));
    runScrolling(40);
    EXPECT_THAT(bursts.frames, ElementsAre(53));
    EXPECT_THAT(ends.frames, ElementsAre(64));
    EXPECT_EQ(timesPlayed("explosion00"), 1);
}

} // namespace
} // namespace qv::test
