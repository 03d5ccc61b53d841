/*
 * Flies enemy fighters on a range that records shots, hits, arrows, trails, puffs and crates, with
 * the player at the origin. enter() places a fighter, run() moves it frame by frame, optionally
 * with a shift of the world, and the tests read the records. A rotation of 0 points up, towards
 * smaller y, and positive rotations turn to the right. Many expectations are exact frame counts or
 * distances, so a change to speed, turning or the order of work within a frame shows up here.
 */
#include "enemies/fighter/EnemyFighter.h"

#include "enemies/fighter/FighterGun.h"
#include "ordnance/Range.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using enum EnemyKind;

template <int DAY>
class FighterRange : public RangeTest<DAY> {
protected:
    FighterRange() {
        // Fighters save themselves under their id, so there is room for the ids 0 to 3 that are
        // used here.
        global.ENEMIES_SAVED_DATA_ARR.assign(4, {});
        global.isTutorial = false;
    }

    // By default below the player and flying straight at him.
    Ref<EnemyFighter> enter(const EnemyFighter::Options& options, Point at = {1, 200}, double rotation = 0) {
        const Ref<EnemyFighter> fighter = this->range->template add<EnemyFighter>(options);
        fighter->moveTo(at);
        fighter->rotation = rotation;
        return fighter;
    }
};

using EarlyFighter = FighterRange<1>; // kinds 0, 1, 2, 4 and 6
using LateFighter = FighterRange<38>; // kinds 3 to 7

TEST_F(EarlyFighter, FliesFasterInADiveAndWithAJetPodAndMovesWithTheWorld) {
    const auto climbing = enter({.kind = Fighter0}, {0, 100});
    const auto level = enter({.kind = Fighter0}, {0, 100}, -PI / 2);
    const auto boosted = enter({.kind = Fighter1, .isJetEngine = true}, {0, 100});
    // The world shifts by 7 and the fighter climbs 2.1 of its own: 107 - 2.1. With the nose a
    // quarter turn aside it makes PI / 4 more, about 2.89 a frame.
    run(1, {0, 7});
    EXPECT_NEAR(climbing->y, 107 - 2.1, 1e-9);
    EXPECT_NEAR(level->x, -2.1 - PI / 4, 1e-9);
    EXPECT_NEAR(boosted->y, 107 - 3.2, 1e-9);
}

TEST_F(EarlyFighter, EveryKindComesBackFromAfarToFireAtThePlayer) {
    for (const EnemyKind kind : {Fighter0, Fighter1, Fighter2, Fighter4, Fighter6}) {
        range->shots.clear();
        // Heads away from the player, so it has to turn round before it can fire.
        const auto fighter = enter({.kind = kind, .id = 2}, {600, 0}, PI / 2);
        run(1);
        EXPECT_EQ(range->arrows.back().slot, 2);
        // The fighter is at about 600, but its arrow stays at 180.
        EXPECT_EQ(range->arrows.back().point.x, 180);
        ASSERT_GT(runUntil([&] { return !range->shots.empty(); }), 0);
        EXPECT_EQ(range->shots[0].owner, Side::Enemy);
        fighter->dispose();
    }
}

TEST_F(EarlyFighter, FiresOnlyWhenNearAndOnTarget) {
    struct Case {
        const char* name;
        Point at;
        double rotation;
        bool isTutorial;
        std::size_t shots;
    };
    // Within 9 frames there is time for one shot. The distances 200 and 260 lie on either side of
    // the range. In the case of the wrap, the player's bearing is about 3.03 and the heading -3:
    // 6.03 apart as numbers but only 0.25 as an angle, and no shot is expected.
    for (const Case& c : std::initializer_list<Case>{{"on target", {1, 200}, 0, false, 1},
                                                     {"too far", {1, 260}, 0, false, 0},
                                                     {"off target", {1, 200}, 0.8, false, 0},
                                                     {"across the wrap", {-20, -180}, -3, false, 0},
                                                     {"tutorial", {1, 200}, 0, true, 0}}) {
        global.isTutorial = c.isTutorial;
        range->shots.clear();
        const auto fighter = enter({.kind = Fighter4}, c.at, c.rotation);
        run(9);
        EXPECT_EQ(range->shots.size(), c.shots) << c.name;
        fighter->dispose();
    }
}

TEST_F(LateFighter, JetsFireAllTheirGuns) {
    const auto twinJet = enter({.kind = Fighter5});
    run(5, {3, 0});
    ASSERT_EQ(range->shots.size(), 3U);
    // The muzzle matches the position after the last frame, so guns fire once the world's shift of
    // that frame has been applied.
    EXPECT_EQ(range->shots[0].muzzle, twinJet->position()) << "after the world's shift";
    EXPECT_EQ(range->shots[0].extraDistance + range->shots[0].gunExtraDistance, -11);
    EXPECT_EQ(range->shots[2].extraDistance + range->shots[2].gunExtraDistance, -17);

    EXPECT_NEAR(fighterGunsOf(Fighter5)[1].offsetAt(30), -10, 1e-3);
    ASSERT_EQ(fighterGunsOf(Fighter7).size(), 2U);
    EXPECT_EQ(fighterGunsOf(Fighter7)[0].offsetAt(10.5), -3.65);
    EXPECT_EQ(fighterGunsOf(Fighter7)[1].offsetAt(-30), -8);
}

TEST_F(EarlyFighter, ExactlyOnItsLeadPointItHoldsItsFireAndStaysSound) {
    // This kind flies 2.5 a frame, so from here a step ends exactly on the player, where no
    // direction leads to him any more.
    const auto fighter = enter({.kind = Fighter4}, {0, 2.5});
    for (int frame = 0; frame < 10; ++frame) {
        // Put back each frame, so that its step ends on the player.
        fighter->rotSign = 0;
        fighter->moveTo({0, 2.5});
        run(1);
        ASSERT_EQ(fighter->position(), Point{});
    }
    EXPECT_TRUE(range->shots.empty());
    run(200);
    // A sum is finite only if all its parts are, so this catches a NaN or an infinity in any of
    // the three.
    EXPECT_TRUE(std::isfinite(fighter->x + fighter->y + fighter->rotation));
}

TEST_F(EarlyFighter, RunsAheadOfTheFlakUntilItIsLetGo) {
    const auto fighter = enter({.kind = Fighter4, .isLeadedByShellsCtrl = true});
    run(600);
    // While it is led it flies off to the right and holds its fire, although it entered in a
    // position to shoot. The event below lets it go, and it returns to the player.
    EXPECT_GT(fighter->x, 1000);
    EXPECT_TRUE(range->shots.empty());
    range->send(RECT_CENTER_MOVED, {});
    EXPECT_GT(runUntil([&] { return !range->shots.empty(); }), 0);
}

TEST_F(EarlyFighter, KeepsToTheBombersOnlyWhileOutOfSight) {
    const auto inSight = enter({.kind = Fighter4, .isLeaded = true});
    const auto outOfSight = enter({.kind = Fighter4, .id = 1, .isLeaded = true}, {400, 0});
    // One frame passes before the bombers' position arrives, so that both fighters have had a step
    // at their places. The one at 400 then follows the bombers, while the other stays with the
    // player.
    run(1);
    range->send(RECT_CENTER_MOVED, {3000, 0});
    run(600);
    EXPECT_LT(std::abs(inSight->x), 500);
    EXPECT_GT(outOfSight->x, 1200);
}

TEST_F(EarlyFighter, HuntsTheAirlinerAndGivesUpWhenItIsGone) {
    // The airliner is placed to the fighter as the player is to one that enters at the default
    // place, so a shot falls within 5 frames. The player himself is 900 away.
    enter({.kind = Fighter4, .isAirliner = true}, {900, 200});
    range->send(AIRLINER_MOVED, {901, 0});
    run(5);
    EXPECT_EQ(range->shots.size(), 1U);

    range->arrows.clear();
    range->send(AIRLINER_MOVED, AIRLINER_GONE);
    run(1500);
    EXPECT_EQ(range->shots.size(), 1U);
    // Losing the target is reported once and not in every frame, by an arrow without an angle.
    ASSERT_EQ(range->arrows.size(), 1U);
    EXPECT_FALSE(range->arrows[0].angle);
}

TEST_F(LateFighter, OnlyPropellerFightersStreakAfterASnapReversal) {
    for (const auto& [kind, pieces] : {std::pair{Fighter3, 36U}, {Fighter7, 0U}}) {
        range->trails.clear();
        const auto fighter = enter({.kind = kind});
        for (int frame = 0; frame < 160; ++frame) {
            // Sign and position are set again before every frame, so that its own steering and
            // flight do not disturb the turn: 100 frames one way, then 60 the other.
            fighter->rotSign = frame < 100 ? 1 : -1;
            fighter->moveTo({50, 50});
            run(1);
        }
        EXPECT_EQ(range->trails.size(), pieces);
        fighter->dispose();
    }
}

TEST_F(EarlyFighter, TakesBulletsUntilItsHealthIsUsedUp) {
    const auto fighter = enter({.kind = Fighter0, .id = 3});
    run(1);
    EXPECT_FALSE(range->fireBullet({-60, 300}, {-60, 190})) << "wide of the wing";

    fighter->rotSign = 1;
    EXPECT_TRUE(shootAt(*fighter));
    EXPECT_TRUE(shootAt(*fighter));
    // Each reversal flips the sign, so a second one in the same frame would have brought it back
    // to 1.
    EXPECT_EQ(fighter->rotSign, -1) << "two bullets in one frame make it break off once";
    run(9);
    EXPECT_TRUE(range->shots.empty());

    // Eight bullets of 0.125 make up the full health of 1. The ninth finds nothing left to hit.
    for (int bullet = 3; bullet <= 8; ++bullet) {
        EXPECT_TRUE(fighter->isAlive());
        EXPECT_TRUE(shootAt(*fighter));
    }
    EXPECT_FALSE(shootAt(*fighter));
    EXPECT_THAT(range->hits, testing::AllOf(testing::SizeIs(8),
                                            testing::Each(testing::Field(&HitData::healthLost, 0.125))));
    EXPECT_EQ(global.defeatedEnemiesCnt, 1);
    EXPECT_EQ(range->fightersDown, 0);
    EXPECT_EQ(global.ENEMIES_SAVED_DATA_ARR[3].kHealth, 0);
}

TEST_F(LateFighter, ARocketTakesWhatHealthIsLeft) {
    const auto fighter = enter({.kind = Fighter7, .kHealth = 0.4});
    fighter->initFrame(110);
    run(2);
    ASSERT_EQ(range->puffs.size(), 2U);
    EXPECT_DOUBLE_EQ(range->puffs[0].shade, 0.76);

    // A rocket 18 pixels away misses and one 17 away hits, so the reach ends between them.
    EXPECT_FALSE(range->fireRocket(fighter->position() + Point{18, 0}));
    EXPECT_TRUE(range->fireRocket(fighter->position() + Point{17, 0}));
    ASSERT_EQ(range->hits.size(), 1U);
    EXPECT_EQ(range->hits[0].point, Point{});
    // The loss reported is the 0.4 that was left, not the full strength of the rocket.
    EXPECT_DOUBLE_EQ(range->hits[0].healthLost, 0.4);
    run(40);
    EXPECT_EQ(range->fightersDown, 1) << "the zeppelin launched it";
}

TEST_F(LateFighter, BlowsUpDropsItsCratesAndLeaves) {
    global.boosterPrice = 70;
    for (const EnemyKind kind : {Fighter3, Fighter5, Fighter6, Fighter7}) {
        range->crates.clear();
        const auto fighter = enter({.kind = kind, .isJetEngine = kind == Fighter3});
        fighter->boostersNum = 3;
        run(5);
        range->fireRocket(fighter->position());
        range->shots.clear();

        // Crates appear 25 frames after the hit, at the moment of the blast. The world shifts by 1
        // in every frame here, so a wreck that still moved with it would fail the comparison with
        // its position below.
        EXPECT_EQ(runUntil([&] { return !range->crates.empty(); }, {1, 0}), 25);
        const Point wreck = fighter->position();
        EXPECT_EQ(range->bursts.back(), wreck);
        ASSERT_EQ(range->crates.size(), 3U);
        EXPECT_EQ(range->crates[2].money, 70);
        // With signs of 1 and -1, this sum reaches 3 only if they alternate, beginning with 1.
        EXPECT_EQ(range->crates[0].sign - range->crates[1].sign + range->crates[2].sign, 3);

        EXPECT_EQ(runUntil([&] { return !fighter->isOnStage(); }, {1, 0}), 11);
        EXPECT_EQ(fighter->position(), wreck);
        EXPECT_TRUE(range->shots.empty());
    }
}

TEST_F(LateFighter, AtTheEndOfTheBattleItSavesItselfAndCeasesFire) {
    const auto fighter = enter({.kind = Fighter3, .id = 1, .kHealth = 0.6, .isJetEngine = true});
    range->send(GAME_OVER, BattleResult::AircraftLost);
    // Saved at once, with no frame in between: kind, position, rotation and the health that is
    // left.
    EXPECT_EQ(global.ENEMIES_SAVED_DATA_ARR[1],
              (EnemyEntry{Fighter3, 1, 200, 0, EnemyEntry::ALREADY_IN_PLAY, 0.6}));
    EXPECT_TRUE(range->arrows.back().isFinal);
    run(300);
    EXPECT_TRUE(range->shots.empty());
}

TEST(FighterShapes, TheLongestWingsReachTheirFullSpanToEitherSide) {
    double left = 0;
    double right = 0;
    for (const EnemyKind kind :
         {Fighter0, Fighter1, Fighter2, Fighter3, Fighter4, Fighter5, Fighter6, Fighter7})
        for (int frame = 0; frame < FULL_ROLL.frames; ++frame) {
            // Left spans are negative and right ones positive, so the widest are the minimum and
            // the maximum over all kinds and all frames of the roll. Both start from 0, the
            // fighter's own axis.
            left = std::min(left, fighterWingSpansOf(kind).left[frame]);
            right = std::max(right, fighterWingSpansOf(kind).right[frame]);
        }
    EXPECT_EQ(left, -34.35);
    EXPECT_EQ(right, 34.25);
    EXPECT_EQ(fighterWingSpansOf(Fighter6).right[90], 34.05);
}

} // namespace
} // namespace qv::test
