#include "player/Arena.h"
#include "player/MachineGunShards.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Guns : public ArenaTest {
protected:
    void press(bool isDown) {
        mc->setMachineGunFire(isDown);
        mc->isPressed = isDown;
    }

    Heard<FiredData>& shots = hear(MACHINE_GUN_FIRED);
    Heard<FiredData>& launches = hear(ROCKET_LAUNCHED);
};

TEST_F(Guns, FireFromTheNextFrameAtTheBoughtRateWhileTheFingerIsDown) {
    global.machineGunRateOfFire = 5;
    takeOff();
    run(10);
    press(true);
    run(12);
    press(false);
    run(20);
    EXPECT_THAT(shots.frames, ElementsAre(11, 16, 21));
    EXPECT_THAT(launches.frames, IsEmpty());
}

TEST_F(Guns, SpreadAlongTheWingAsItComesIntoView) {
    const std::vector<std::vector<double>> offsets{{0}, {-5, 5}, {0, -10, 10}, {-5, 5, -15, 15}};
    for (const std::vector<double>& expected : offsets) {
        global.MCMachineGunCount = static_cast<int>(expected.size());
        takeOff();
        steer(-1.6);
        run(25); // a quarter of a roll
        shots.payloads.clear();
        press(true);
        run();
        ASSERT_EQ(shots.payloads.size(), expected.size());
        for (std::size_t gun = 0; gun < expected.size(); ++gun) {
            const FiredData& shot = shots.payloads[gun];
            EXPECT_THAT(Heading(-shot.heading).turn(shot.muzzle), isAt(expected[gun], 0, 0.3));
            EXPECT_EQ(shot.gunExtraDistance, std::abs(expected[gun]) > 5 ? -10 : 0);
            EXPECT_EQ(shot.owner, Side::Player);
        }
    }
}

TEST_F(Guns, RocketsGoOneAtATimeUntilTheyAreSpentEvenWithoutGuns) {
    global.MCRocketsCount = 3;
    takeOff({.isMachineGunAvailable = false});
    for (int i = 0; i < 5; ++i) {
        press(true);
        run(10);
        press(false);
        press(false);
        arena->send(MCROCKET_EXPLODED);
    }
    EXPECT_THAT(launches.frames, ElementsAre(1, 11, 21));
    EXPECT_EQ(launches.payloads[0].rocketSpeed, 2.3);
    EXPECT_THAT(shots.frames, IsEmpty());
}

TEST_F(Guns, WaitForTheTargetOnAMineDay) {
    takeOff({.isParachuteBombs = true});
    press(true);
    run(40);
    arena->send(TARGET_REACHED);
    run();
    EXPECT_THAT(shots.frames, ElementsAre(41));
}

TEST_F(Guns, StaySilentOnceTheBattleIsDecided) {
    global.MCRocketsCount = 1;
    takeOff().isFireOff = true;
    press(true);
    run(20);

    takeOff();
    press(true);
    arena->gameOver(BattleResult::GroundLost, 0);
    press(true);
    run(20);
    EXPECT_THAT(shots.frames, IsEmpty());
    EXPECT_THAT(launches.frames, IsEmpty());
}

TEST_F(Guns, OnlyASlowGunsFlameBlinksAndEveryLoopMirrorsIt) {
    for (const auto& [interval, loopFrames] : {std::pair{5, 5}, {15, 11}}) {
        const auto flame = arena->add<MachineGunFire>(MachineGunFire::Style::Player, interval, -44);
        int darkFrames = 0;
        for (int i = 0; i < loopFrames; ++i) {
            EXPECT_EQ(flame->scaleX, 1);
            run();
            darkFrames += flame->texture().content.width < 1;
        }
        EXPECT_EQ(darkFrames, loopFrames - 5);
        EXPECT_EQ(flame->scaleX, -0.7);
        EXPECT_EQ(flame->y, -45);
        run(3 * loopFrames);
        EXPECT_EQ(flame->y, -44);
    }
}

TEST_F(Guns, ABulletIgnoresTheWorldAndIsAnnouncedToTheOtherSideUntilItLeaves) {
    const auto& own = hear(MC_BULLET_MOVED);
    const auto& hostile = hear(ENEMY_BULLET_MOVED);
    Pool<MachineGunBullet> pool;
    pool.fill(1);
    pool.addAllTo(*arena);

    pool.take()->init(shotFrom({500, 0}, 0));
    ASSERT_EQ(pool.freeCount(), 1u);

    FiredData shot = shotFrom({0, 7}, PI / 2, Side::Player);
    shot.rnd = 1;
    shot.gunExtraDistance = -10;
    pool.take()->init(shot);
    runScrolling(10, {-3, 3});
    EXPECT_THAT(own.frames, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(own.payloads.back().tip, isAt(225, 7));
    EXPECT_THAT(own.payloads.back().origin, isAt(0, 7));
    EXPECT_THAT(hostile.frames, IsEmpty());
    EXPECT_EQ(pool.freeCount(), 1u);
}

TEST_F(Guns, DebrisShowsTheShardsAskedForAndIsFreeAfter38Frames) {
    Pool<MachineGunShards> pool;
    pool.fill(1);
    const Ref<MachineGunShards> burst = start(pool, HitData{.point = {5, 5}, .shards = 7});
    const auto shown = [&] { return std::ranges::count(burst->children(), true, &Node::visible); };
    run(37);
    EXPECT_EQ(shown(), 7);
    EXPECT_EQ(pool.freeCount(), 0u);
    run();
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(pool.freeCount(), 1u);
}

} // namespace
} // namespace qv::test
