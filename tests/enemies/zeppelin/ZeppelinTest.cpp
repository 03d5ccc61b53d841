/*
 * Takes an airship through its life on a firing range: waiting under an arrow, drifting, being
 * shot, launching ten parked fighters in waves, and falling. Tests that need the airship call
 * enter first; shots are given in its own frame and mapped through its transform, so they strike
 * the same spot however it has moved or rolled. Results come from the range's records and from
 * counting the nodes shown in the airship's tree.
 */
#include "enemies/zeppelin/Zeppelin.h"

#include "ordnance/Range.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAreArray;

class ZeppelinTest : public RangeTest<52> {
protected:
    void enter(int variant, Point at = {}) {
        // The airship of the previous variant has to go, or it would still be there to take
        // bullets and launch fighters during the next one.
        if (zeppelin)
            zeppelin->dispose();
        zeppelin = range->add<Zeppelin>(1, variant);
        zeppelin->moveTo(at);
        zeppelin->setArrowDataArr(10);
    }

    // The point is in the airship's own frame.
    bool shoot(Point local = {}, int bullets = 1) {
        bool isTaken = false;
        // The result is that of the last bullet alone, so a false after 161 shots says nothing
        // about the 160 before it.
        for (int i = 0; i < bullets; ++i)
            isTaken = range->fireBullet({0, 300}, zeppelin->transform().apply(local));
        return isTaken;
    }

    // How far along the hull each of the fighters launched since the last call was parked.
    std::vector<int> takeLaunches() {
        std::vector<int> places;
        // The exchange leaves an empty list behind, which lets a later wait for a non-empty list
        // stop at the next wave.
        for (const Range::FighterLaunch& launch : std::exchange(range->fighterLaunches, {})) {
            EXPECT_TRUE((launch.frame >= 0 && launch.frame <= 12) ||
                        (launch.frame >= 108 && launch.frame <= 119));
            EXPECT_NEAR(launch.rotation, zeppelin->rotation + PI / 2, 1e-3);
            // The inverse transform takes drift and roll out of the launch point, so the places
            // can be compared as whole numbers along the hull.
            places.push_back(roundHalfUp(zeppelin->transform().inverted()->apply(launch.point).x));
        }
        return places;
    }

    // Counts over the whole airship.
    template <typename T>
    int countShown(const Node& node) const {
        // A hidden or fully transparent node hides its children too, so the whole branch counts as
        // nothing.
        if (!node.visible || node.alpha == 0)
            return 0;
        int count = dynamic_cast<const T*>(&node) ? 1 : 0;
        for (const Ref<Node>& child : node.children())
            count += countShown<T>(*child);
        return count;
    }
    int rings() const { return countShown<HealthCircle>(*zeppelin); }
    int streams() const { return countShown<ZeppelinStream>(*zeppelin); }
    int parked() const { return countShown<ZeppelinFighter>(*zeppelin); }

    Ref<Zeppelin> zeppelin;
};

TEST_F(ZeppelinTest, EachVariantLaunchesAllTenFightersInItsWaves) {
    struct Wave {
        // Frames since the previous wave; 0 marks the first wave, which leaves with the bullet
        // that triggers it.
        int frames;
        std::vector<int> places;
    };
    struct Variant {
        int bulletsToFirstWave;
        std::vector<Wave> waves;
    };
    // The three rows split the same ten places differently: 3 + 3 + 4, 5 + 5 and 6 + 4.
    const std::vector<Variant> variants{
        {25, {{0, {146, -74, -89}}, {2660, {-129, 241, 116}}, {600, {-34, 21, 211, 6}}}},
        {53, {{0, {-129, 146, 21, 116, 6}}, {750, {-34, 241, -74, 211, -89}}}},
        {27, {{0, {-34, 146, 241, -74, 211, 6}}, {2200, {-129, 21, 116, -89}}}},
    };
    for (int id = 0; id < 3; ++id) {
        SCOPED_TRACE(id);
        enter(id);
        run(100);
        // One bullet short of the threshold must leave all ten parked; for variant 0 that is 24
        // bullets, and the 25th launches three.
        shoot({}, variants[id].bulletsToFirstWave - 1);
        EXPECT_EQ(parked(), 10);
        shoot();
        for (const Wave& wave : variants[id].waves) {
            if (wave.frames > 0) {
                // The rings of the coming wave are up 11 frames ahead of it. For a wave due after
                // 2660 frames, 2649 are run, the rings counted, and the launch must then take
                // exactly 11 more.
                run(wave.frames - 11);
                EXPECT_EQ(rings(), std::ssize(wave.places));
                EXPECT_EQ(runUntil([&] { return !range->fighterLaunches.empty(); }), 11);
            }
            EXPECT_THAT(takeLaunches(), ElementsAreArray(wave.places));
        }
        EXPECT_EQ(parked(), 0);
    }
}

TEST_F(ZeppelinTest, LaunchesNothingAfterTheBattleIsDecided) {
    enter(1);
    shoot({}, 53);
    range->send(GAME_OVER, BattleResult::AircraftLost);
    EXPECT_TRUE(range->arrows.back().isFinal);
    // Well past the 750 frames after which this variant's second wave would otherwise leave.
    run(1000);
    EXPECT_EQ(parked(), 5);
    EXPECT_EQ(rings(), 5);
}

TEST_F(ZeppelinTest, ParkedFightersRingFadesInOverThirtySixFramesAndOutOverEleven) {
    const auto parked = range->add<ZeppelinFighter>();
    const auto& ring = dynamic_cast<const HealthCircle&>(*parked->children().back());
    parked->hideTimer();
    parked->setFrame(60, 0.5);
    EXPECT_FALSE(parked->hasFrameHandler());
    EXPECT_FALSE(ring.visible);

    parked->showTimer();
    // The fighter drops its frame handler once a fade is over, so the frames until it is gone
    // measure the fade.
    EXPECT_EQ(runUntil([&] { return !parked->hasFrameHandler(); }), 36);
    EXPECT_NEAR(ring.scaleX, 0.993, 1e-3);
    parked->hideTimer();
    EXPECT_EQ(runUntil([&] { return !parked->hasFrameHandler(); }), 11);
    // After fading out the ring is still marked visible and only its alpha is 0, which is why
    // countShown looks at both.
    EXPECT_TRUE(ring.visible);
    EXPECT_EQ(ring.alpha, 0);
    // The ring grows by 2% a frame while it fades: 0.993 * 1.02^11 is about 1.235.
    EXPECT_NEAR(ring.scaleX, 0.993 * std::pow(1.02, 11), 1e-3);
}

TEST_F(ZeppelinTest, RollsToAndFroAsItDriftsRight) {
    enter(1);
    double lowest = 0;
    double highest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        run(1);
        lowest = std::min<double>(lowest, zeppelin->rotation);
        highest = std::max<double>(highest, zeppelin->rotation);
    }
    // The roll reaches 0.15 * 0.48 = 0.072 radians to either side.
    EXPECT_NEAR(lowest, -0.15 * 0.48, 0.003);
    EXPECT_NEAR(highest, 0.15 * 0.48, 0.003);
    // 300 in 600 frames is a drift of half a unit per frame.
    EXPECT_NEAR(zeppelin->x, 300, 1);
}

TEST_F(ZeppelinTest, WaitsBeyondTheEdgeUnderAnArrowUntilThePlayerComes) {
    enter(1, {700, -500});
    run(50, {3, -3});
    EXPECT_EQ(zeppelin->position(), (Point{700, -500}));
    EXPECT_EQ(range->arrows.back().slot, 10);
    // The arrow is held to the corner of the screen, 180 from the centre across and 320 up.
    EXPECT_EQ(range->arrows.back().point, (Point{180, -320}));

    // The shift brings the airship 80 * 3 = 240 closer, from x = 700 to about 460.
    run(80, {-3, 3});
    EXPECT_LT(zeppelin->x, 500);
    EXPECT_FALSE(range->arrows.back().angle);
}

TEST_F(ZeppelinTest, TakesOnlyBulletsInsideItsOutline) {
    enter(1, {30, 40});
    // Off centre and rolled, the hull no longer lines up with the stage axes: at 400 along it, a
    // roll of 0.06 already means about 24 units of height.
    zeppelin->rotation = 0.06;
    // The outline narrows towards its ends: 68 off the axis is still inside at x = 300, while 40
    // is outside at x = 400.
    for (const Point inside : {Point{430, 0}, {-415, 0}, {300, 68}, {-140, -68}})
        EXPECT_TRUE(shoot(inside)) << inside.x;
    for (const Point outside : {Point{400, 40}, {-300, -40}, {0, 74}, {300, -74}})
        EXPECT_FALSE(shoot(outside)) << outside.x;
    EXPECT_TRUE(range->hits.empty());

    // Four bullets were taken, yet two marks are shown. They are gone within 29 frames, one frame
    // before the health line.
    EXPECT_EQ(countShown<BulletMark>(*zeppelin), 2);
    run(29);
    EXPECT_EQ(countShown<BulletMark>(*zeppelin), 0);
    EXPECT_EQ(countShown<HealthLine>(*zeppelin), 1);
    run(1);
    EXPECT_EQ(countShown<HealthLine>(*zeppelin), 0);
}

TEST_F(ZeppelinTest, ARocketHitsOnlyAfterItHasBeenOutside) {
    enter(1);
    // It withstands 259 bullets and falls to the 260th, so 250 leave it weak enough for one
    // rocket.
    shoot({}, 250);
    const Ref<Rocket> rocket = range->add<Rocket>();
    const auto announceAt = [&](Point tip) { rocket->send(ROCKET_MOVED, {tip, tip, 0, Rocket::DAMAGE}); };
    announceAt({});
    // At 90 below the axis the tip does not yet count as outside, so coming back from there does
    // no harm; from 100 it does.
    announceAt({0, 90});
    announceAt({});
    EXPECT_TRUE(zeppelin->isAlive());
    announceAt({0, 100});
    announceAt({});
    EXPECT_FALSE(zeppelin->isAlive());
}

TEST_F(ZeppelinTest, OpensOneStreamForEachTenthOfItsHealthAndHidesThemOutOfSight) {
    constexpr Point NEAR_KEEL{100, 55};
    enter(1);
    run(170);
    shoot({100, -55});
    shoot({320, 55});
    EXPECT_EQ(streams(), 0);
    // The two shots before opened no stream but still count as damage. Together that makes 2 + 24
    // = 26 hits, a tenth of 260, with one stream; the 27th opens the second, and 259 hits show all
    // ten.
    shoot(NEAR_KEEL, 24);
    EXPECT_EQ(streams(), 1);
    shoot(NEAR_KEEL);
    EXPECT_EQ(streams(), 2);
    shoot(NEAR_KEEL, 232);
    EXPECT_EQ(streams(), 10);

    zeppelin->moveTo({0, 900});
    run(8);
    EXPECT_EQ(streams(), 0);
    zeppelin->moveTo({});
    run(2);
    EXPECT_EQ(streams(), 10);
}

TEST_F(ZeppelinTest, FallsWithItsParkedFightersAndStaysUntilAllCratesAreOut) {
    global.boosterPrice = 100;
    enter(1);
    zeppelin->boostersNum = 5;
    // Past the 53 hits that launch this variant's first wave, so five fighters are gone and five
    // are left to fall with the hull.
    shoot({}, 100);
    run(100);
    // The 260th bullet in total brings it down, and the last one, the 261st, finds nothing to hit.
    EXPECT_FALSE(shoot({}, 161));
    EXPECT_EQ(range->zeppelinsDown, 1);
    EXPECT_EQ(global.defeatedEnemiesCnt, 1);

    EXPECT_EQ(runUntil([&] { return !range->crates.empty(); }), 30);
    EXPECT_EQ(range->crates[0].point, (Point{0, zeppelin->y - 90}));
    EXPECT_EQ(range->crates[0].money, 100);
    EXPECT_EQ(parked(), 5);
    EXPECT_EQ(rings(), 0);

    // Far below the bottom edge at 320, the airship still has to stay on stage until the fifth
    // crate is out.
    zeppelin->y = 600;
    EXPECT_EQ(runUntil([&] { return !zeppelin->isOnStage(); }), 41);
    EXPECT_EQ(range->crates.size(), 5U);
}

} // namespace
} // namespace qv::test
