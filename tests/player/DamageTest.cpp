#include "player/Arena.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Damage : public ArenaTest {
protected:
    Damage() {
        takeOff({.isParachuteBombs = true});
        run(10);
    }

    // One a frame.
    void takeBullets(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(shootThrough({-12, 0}));
            run();
        }
    }

    void pickHealth() { arena->send(BOOSTER_PICKED, {.type = BoosterType::Health}); }

    std::string reportedReason() {
        Root::instance().trackProgressionEvent();
        return game.platform().analytics.events.entries().back().levels[1];
    }
};

TEST_F(Damage, BulletsThatCrossTheAirframeHurtAndAreReportedEveryFifthFrame) {
    const auto& hits = hear(MACHINE_GUN_HIT);
    const auto& smoke = hear(SMOKE_EMITTED);
    EXPECT_FALSE(shootThrough({27, 0}));
    EXPECT_FALSE(shootThrough({-23, 0}));
    run(10);
    EXPECT_THAT(smoke.frames, IsEmpty());

    takeBullets(8);
    EXPECT_EQ(mc->kHealth(), 0.9);
    ASSERT_THAT(hits.frames, ElementsAre(20, 25));
    EXPECT_THAT(hits.payloads[0].point, isAt(-12, 0));
    EXPECT_EQ(hits.payloads[0].healthLost, 0);
    ASSERT_THAT(smoke.frames, ElementsAre(22, 24, 26, 28));
    EXPECT_THAT(smoke.payloads[3].drift, isAt(-3.72, 0));
}

TEST_F(Damage, OneHealthCrateABattleHealsAndShieldsForAWhile) {
    const auto& crates = hear(BOOSTER_DROPPED);
    const auto& hearts = hear(HEART_DROPPED);
    takeBullets(40);
    EXPECT_THAT(crates.frames, IsEmpty());
    takeBullets(10);
    ASSERT_THAT(crates.frames, ElementsAre(50));
    EXPECT_EQ(crates.payloads[0].type, BoosterType::Health);

    arena->send(BOOSTER_PICKED, {.type = BoosterType::Money});
    EXPECT_LT(mc->kHealth(), 0.5);
    pickHealth();
    takeBullets(100);
    EXPECT_EQ(mc->kHealth(), 1);
    EXPECT_THAT(hearts.frames, ElementsAre(64, 68, 72, 76, 80, 84, 88, 92, 96, 100));

    takeBullets(60);
    EXPECT_EQ(mc->kHealth(), 0.25);
    EXPECT_THAT(crates.frames, SizeIs(1));
}

TEST_F(Damage, TheLastBulletLosesTheBattleAndTheWorldCoasts) {
    const auto& shakes = hear(SHAKE);
    const auto& bursts = hear(MC_EXPLOSION);
    const auto& shifts = hear(MC_MOVED);
    takeBullets(79);
    EXPECT_THAT(arena->results, IsEmpty());
    const int firstBlastFrame = frame + 1;
    takeBullets(1);
    EXPECT_THAT(arena->results, ElementsAre(BattleResult::AircraftLost));
    EXPECT_EQ(reportedReason(), "_destroyedByMachineGun");
    EXPECT_FALSE(shootThrough({-12, 0}));

    run(300);
    EXPECT_THAT(shakes.frames, ElementsAre(firstBlastFrame + 7));
    ASSERT_THAT(bursts.frames, ElementsAre(firstBlastFrame + 24));
    EXPECT_THAT(bursts.payloads[0], isAt(-2.46, -2.46));
    EXPECT_THAT(shifts.payloads.back(), isAt(-3.085 * 0.04, 0, 0.001));
    EXPECT_EQ(timesPlayed("explosion00"), 1);
    EXPECT_EQ(timesPlayed("whist03"), 1);
}

TEST_F(Damage, ABombDestroysEvenAShieldedAircraftAtOnce) {
    const auto& shakes = hear(SHAKE);
    pickHealth();
    arena->send(BOMB_EXPLODED);
    run(60);
    EXPECT_THAT(shakes.frames, ElementsAre(11));
    EXPECT_EQ(reportedReason(), "_destroyedByRocket");
}

TEST_F(Damage, OnlyAMineInsideTheOutlineGoesOff) {
    const Ref<Node> mine = arena->add<Node>();
    for (const Point outside : {Point{27, 0}, {-18, 0}, {0, 8}, {0, -13}, {24, 5}})
        mine->send(PARACHUTE_BOMB_MOVED, outside);
    EXPECT_THAT(arena->results, IsEmpty());
    mine->send(PARACHUTE_BOMB_MOVED, {-15, -11});
    EXPECT_THAT(arena->results, SizeIs(1));
    EXPECT_THAT(arena->scatteredBy, ElementsAre(mine.get()));
}

TEST_F(Damage, GivingUpTwiceBlowsUpOnce) {
    const auto& bursts = hear(MC_EXPLOSION);
    mc->selfDestruction();
    EXPECT_THAT(arena->scatteredBy, ElementsAre(nullptr));
    run(30);
    mc->selfDestruction();
    run(30);
    EXPECT_THAT(bursts.frames, SizeIs(1));
    EXPECT_THAT(arena->results, SizeIs(1));
    EXPECT_EQ(reportedReason(), "_selfDestroyed");
}

TEST_F(Damage, NothingHurtsAfterTheBattle) {
    arena->gameOver(BattleResult::EnemiesBeaten, 0);
    EXPECT_FALSE(shootThrough({-12, 0}));
    arena->send(BOMB_EXPLODED);
    arena->send(PARACHUTE_BOMB_MOVED, {});
    EXPECT_EQ(mc->kHealth(), 1);
}

} // namespace
} // namespace qv::test
