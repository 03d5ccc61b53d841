/*
 * Puts the bombers through flight, bombing, damage and death, stepping the battle by hand and
 * reading the events they send from logs. The first group of tests runs once for each row of
 * KINDS, which holds the numbers in which the three aircraft differ; the later ones cover a single
 * aircraft. Holding a bomber at a rotation of 1.8 keeps it in a dive, and 1.5 keeps it out of one.
 * Shots take effect at once, without a step, so a test can place them between two frames.
 */
#include "enemies/large/Airspace.h"

namespace qv::test {
namespace {

// The expected values are in the units of the checks: health in bullets of damage 1, levelSpeed in
// x per frame, nose as the distance ahead of the centre where bullets begin to miss, and margin as
// the distance beyond the screen's edge.
struct Kind {
    const char* name;
    EnemyKind kind;
    int day;
    int health;
    double levelSpeed;
    double nose;
    std::size_t engines;
    double wreckShade;
    double margin;
    std::pair<int, int> bombGaps;
};

constexpr Kind KINDS[]{
    {"Twin", EnemyKind::Bomber0, TWIN_DAY, 30, 2.085, 45, 2, 0.5, 60, {11, 20}},
    {"FourEngine", EnemyKind::Bomber1, FOUR_ENGINE_DAY, 50, 1.785, 72, 4, 0.75, 90, {11, 20}},
    {"Heavy", EnemyKind::HeavyBomber, HEAVY_DAY, 100, 1.585, 99, 4, 0.75, 120, {26, 35}},
};

// GoogleTest finds this by its name and argument type, and the suite uses the text as part of the
// test name, so the names must have no spaces or punctuation.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

class EachBomber : public testing::TestWithParam<Kind> {
protected:
    const Kind& kind = GetParam();
    Airspace sky{kind.day};
    // Must stay below kind and sky, since members are initialised in order of declaration and this
    // one uses both.
    Ref<GroupBomber> bomber = launchKind(sky, kind.kind, {-40, -100});
};

INSTANTIATE_TEST_SUITE_P(Kinds, EachBomber, testing::ValuesIn(KINDS), testing::PrintToStringParamName());

TEST_P(EachBomber, WeavesRightwardAboveItsLeadLine) {
    sky.step();
    EXPECT_NEAR(bomber->x, -40 + kind.levelSpeed, 1e-3);

    bomber->moveLead(200);
    sky.step(1000);
    double sum = 0;
    for (int i = 0; i < 4000; ++i) {
        sky.step();
        sum += bomber->y;
    }
    // The lead moved from -100 to 100, and y grows downwards, so the mean height lies about 78
    // above it, near 22. The 1000 frames before let the bomber settle.
    EXPECT_NEAR(sum / 4000, 100 - 78, 40);
    EXPECT_GT(bomber->x, 5000);
}

TEST_P(EachBomber, BombsOnlyInADiveAndEndsEachRunOnce) {
    auto& drops = sky.log(BOMB_DROPPED);
    sky.stepHolding(*bomber, 1.8, 3000);
    EXPECT_EQ(drops.frames.front(), 11);
    // A run of 3000 frames holds enough bombs for both the shortest and the longest gap to turn
    // up.
    EXPECT_EQ(gapRange(drops.frames), kind.bombGaps);
    EXPECT_EQ(drops.records.back().bomberID, 1);
    EXPECT_GT(drops.records.back().velocity.y, 0);

    drops.records.clear();
    sky.stepHolding(*bomber, 1.5, 200);
    ASSERT_EQ(drops.records.size(), 1U);
    EXPECT_TRUE(drops.records[0].isEndOfRun);

    // After 200 frames without a bomb, the first frame of a new dive drops one.
    sky.stepHolding(*bomber, 1.8, 1);
    ASSERT_EQ(drops.records.size(), 2U);
    EXPECT_FALSE(drops.records[1].isEndOfRun);
}

TEST_P(EachBomber, DiesOnceAfterItsLastHit) {
    auto& hits = sky.log(MACHINE_GUN_HIT);
    auto& drops = sky.log(BOMB_DROPPED);
    sky.step();
    EXPECT_FALSE(sky.shoot(*bomber, kind.nose + 1));
    EXPECT_FALSE(sky.shoot(*bomber, 0, ENEMY_BULLET_MOVED));
    EXPECT_TRUE(sky.shoot(*bomber, kind.nose - 1));
    // The hit near the nose was the first, so one fewer is left; shootDown() stops at the first
    // bullet that a wreck lets through.
    EXPECT_EQ(sky.shootDown(*bomber), kind.health - 1);
    EXPECT_FALSE(sky.fireRocket(*bomber));

    EXPECT_DOUBLE_EQ(hits.records.back().healthLost, 1.0 / kind.health);
    EXPECT_EQ(global.defeatedEnemiesCnt, 1);
    ASSERT_EQ(drops.records.size(), 1U);
    EXPECT_TRUE(drops.records[0].isEndOfRun);
    EXPECT_EQ(global.ENEMIES_SAVED_DATA_ARR[1], (EnemyEntry{kind.kind, bomber->x, bomber->y, bomber->rotation,
                                                            EnemyEntry::ALREADY_IN_PLAY, 0}));
}

TEST_P(EachBomber, SmokesFromEveryEngineOnceHitAndMoreAsAWreck) {
    auto& smoke = sky.log(SMOKE_EMITTED);
    sky.step(5);
    sky.shoot(*bomber);
    sky.step(3);
    EXPECT_EQ(smoke.frames, std::vector<int>(kind.engines, 7));

    sky.shootDown(*bomber);
    // Only the frames are cleared. The records stay, so that front() is still smoke from the
    // damaged bomber and back() is smoke from the wreck.
    smoke.frames.clear();
    sky.step(2);
    EXPECT_EQ(smoke.frames, std::vector<int>(kind.engines, 10));
    EXPECT_EQ(smoke.records.back().shade, kind.wreckShade);
    EXPECT_GT(smoke.records.back().scale, smoke.records.front().scale);
}

TEST_P(EachBomber, ShowsItsArrowBeyondItsMarginUntilTheBattleEnds) {
    auto& arrows = sky.log(OUT_OF_BOUNDS);
    // Level flight covers about 2 a frame, so the first step falls short of the margin and the
    // second passes it. The twin goes from 237 to about 239 and then 241, against a limit of 240.
    bomber->moveTo({180 + kind.margin - 3, 0});
    sky.step();
    EXPECT_TRUE(arrows.records.empty());
    sky.step();
    ASSERT_EQ(arrows.records.size(), 1U);
    EXPECT_EQ(arrows.records[0].slot, 1);
    EXPECT_EQ(arrows.records[0].point.x, 180);

    sky.shoot(*bomber);
    sky.host->send(GAME_OVER, BattleResult::AircraftLost);
    EXPECT_TRUE(arrows.records.back().isFinal);
    EXPECT_DOUBLE_EQ(global.ENEMIES_SAVED_DATA_ARR[1].kHealth, 1 - 1.0 / kind.health);
}

TEST_P(EachBomber, WreckStaysUntilItsLastCrateIsOut) {
    auto& crates = sky.log(BOOSTER_DROPPED);
    bomber->boostersNum = 3;
    sky.step();
    sky.shootDown(*bomber);
    // The logs read this same counter, so the crate frames below are counted from the bomber's
    // death.
    sky.frame = 0;
    sky.step(30);
    // Far outside the screen, but only after the first crate at frame 30; the other two keep the
    // wreck on stage until frame 50.
    bomber->y = 1000;
    sky.step(20);
    EXPECT_EQ(crates.frames, (std::vector{30, 40, 50}));
    EXPECT_TRUE(bomber->isOnStage());
    sky.step();
    EXPECT_TRUE(bomber->isDisposed());
}

TEST_P(EachBomber, WreckThatLeavesBeforeItsFirstCrateDropsNone) {
    auto& crates = sky.log(BOOSTER_DROPPED);
    bomber->boostersNum = 3;
    sky.step();
    sky.shootDown(*bomber);
    sky.step(29);
    // Moved just before frame 30, when the first crate would be due.
    bomber->x = -1000;
    sky.step();
    EXPECT_TRUE(bomber->isDisposed());
    EXPECT_TRUE(crates.records.empty());
}

TEST_P(EachBomber, WreckIsJudgedByItsPlaceOnAPannedScreen) {
    sky.step();
    sky.shootDown(*bomber);
    sky.host->y -= 200;
    // For the twin this is 480, beyond the limit of 380, but the pan of -200 shows it at 280.
    bomber->y = 320 + kind.margin + 100;
    sky.step();
    EXPECT_TRUE(bomber->isOnStage());

    bomber->y = -1000;
    sky.step();
    // Above the screen only the heavy bomber's wreck is removed; the others stay.
    EXPECT_EQ(bomber->isDisposed(), kind.kind == EnemyKind::HeavyBomber);
}

TEST(Bomber, EveryHitReversesItsTurn) {
    Airspace sky(TWIN_DAY);
    const auto bomber = sky.launchTwin({0, -100});
    sky.step(); // it has begun to turn clockwise, and has just decided to turn back
    sky.shoot(*bomber);
    const double before = bomber->rotation;
    sky.step();
    // The hit reverses the decision to turn back, so the rotation still grows; without it the
    // change would be negative.
    EXPECT_NEAR(bomber->rotation - before, 0.001, 1e-9);
}

TEST(Bomber, RocketsReportOnlyTheHealthThatWasLeftAndFlashAtTheCentre) {
    Airspace sky(HEAVY_DAY);
    auto& hits = sky.log(MACHINE_GUN_HIT);
    const auto bomber = launchKind(sky, EnemyKind::HeavyBomber, {30, -100}, 0.29);
    sky.step();
    while (sky.fireRocket(*bomber)) {
    }
    ASSERT_EQ(hits.records.size(), 3U);
    // A rocket's damage of 10 against a health of 100 is worth 0.1, but the last one reports only
    // the 0.08 that remained.
    EXPECT_DOUBLE_EQ(hits.records[2].healthLost, 0.08);
    EXPECT_EQ(hits.records[2].point, Point{});

    auto flashes = findAll<MachineGunFlash>(*bomber);
    std::erase_if(flashes, [](const Node* flash) { return !flash->visible; });
    ASSERT_EQ(flashes.size(), 3U);
    EXPECT_EQ(flashes[0]->position(), Point{});
}

TEST(Bomber, BulletFlashesWhereItStruckEvenWhileTheSceneShakes) {
    Airspace sky(TWIN_DAY);
    const auto bomber = sky.launchTwin({30, -100});
    sky.step();
    sky.host->moveBy({7, 7});
    sky.shoot(*bomber, 30);
    // The flash is placed in the bomber's own axes, where ahead is negative y, so the shift of the
    // host by 7 must not show.
    EXPECT_LT(distanceSquared(findAll<MachineGunFlash>(*bomber).back()->position(), {0, -30}), 1e-9);
}

TEST(Bomber, OnlyTheFifthBombOfARunWhistlesAndNotAfterTheBattle) {
    Airspace sky(TWIN_DAY);
    auto& drops = sky.log(BOMB_DROPPED);
    Root::sounds->startGame();
    const auto bomber = sky.launchTwin({0, -100});
    while (drops.records.size() < 30) {
        sky.stepHolding(*bomber, 1.8, 1);
        ASSERT_EQ(sky.timesPlayed("whist01"), drops.records.size() < 5 ? 0 : 1);
    }
    sky.host->send(GAME_OVER, BattleResult::AircraftLost);
    sky.stepHolding(*bomber, 1.5, 30);
    sky.stepHolding(*bomber, 1.8, 200);
    // More than ten further records, so the new run gets well past its fifth bomb without a
    // whistle.
    EXPECT_GT(drops.records.size(), 40U);
    EXPECT_EQ(sky.timesPlayed("whist01"), 1);
}

TEST(Bomber, TurretsShootAtThePlayerUntilItIsShotDown) {
    Airspace sky(TWIN_DAY);
    auto& shots = sky.log(MACHINE_GUN_FIRED);
    const auto bomber = sky.launchTwin({120, 0}); // the player is on its tail
    sky.stepHolding(*bomber, LEVEL, 100);
    ASSERT_FALSE(shots.records.empty());
    // The bomber faces right and the player is to its left, so the shots must point almost
    // straight left, at a sine near -1.
    EXPECT_LT(shots.records.back().sin, -0.9);

    sky.shootDown(*bomber);
    shots.records.clear();
    sky.step(30);
    EXPECT_TRUE(shots.records.empty());
}

TEST(NuclearBomber, ReleasesOnATimerReloadsAndReleasesOnceMoreAtItsDeath) {
    Airspace sky(HEAVY_DAY);
    auto& releases = sky.log(NUCLEAR_BOMB_DROPPED);
    auto& ordinary = sky.log(BOMB_DROPPED);
    const auto bomber = sky.launch<EnemyBomber2>({0, -100}, LEVEL, 0, true, 1.0, 1);
    const NuclearBomb0& carried = *findAll<NuclearBomb0>(*bomber).at(0);

    while (releases.records.size() < 10) {
        const bool wasShown = carried.visible;
        sky.stepHolding(*bomber, 1.8, 1);
        const int sinceRelease = releases.frames.empty() ? -1 : sky.frame - releases.frames.back();
        if (sinceRelease == 0) {
            ASSERT_TRUE(wasShown && !carried.visible);
        } else if (carried.visible && !wasShown) {
            // Before the first release sinceRelease is -1, so a bomb that appeared then would fail
            // here too.
            ASSERT_TRUE(sinceRelease >= 50 && sinceRelease < 150) << sinceRelease;
        }
    }
    EXPECT_GE(releases.frames[0], 200);
    EXPECT_GE(gapRange(releases.frames).first, 250);
    EXPECT_LT(gapRange(releases.frames).second, 450);
    // The loop ends in the very frame of the tenth release, so the carried bomb, though hidden, is
    // still where that release was reported.
    const Point seen = sky.host->globalToLocal(carried.localToGlobal({}));
    EXPECT_LT(distanceSquared(releases.records.back().point, seen), 1e-9);

    sky.shootDown(*bomber);
    EXPECT_EQ(releases.records.size(), 11U);
    EXPECT_TRUE(ordinary.records.empty());
}

} // namespace
} // namespace qv::test
