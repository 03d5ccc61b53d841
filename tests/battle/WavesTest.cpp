/*
 * Checks who is in the battle and when: waves entering as health falls, formations, a resumed
 * battle, and the layers of bombs, arrows and smoke. Damage is reported as an event instead of
 * being dealt to a particular enemy, so the tests can set the health lost exactly and then count
 * the nodes in the scene.
 */
#include "battle/Arrow.h"
#include "battle/Smokes.h"
#include "battle/StrightFlightCtrl.h"
#include "battle/TestBattle.h"
#include "enemies/fighter/EnemyFighter.h"
#include "enemies/large/EnemyBomber.h"
#include "ordnance/Bomb.h"
#include "player/MC.h"

namespace qv::test {
namespace {

TEST(Waves, EnterAsTheHealthInPlayFalls) {
    struct Case {
        int day;
        // Each pair is the damage dealt next and the fighters then present. Damage adds up over
        // the pairs, and the fighters already there stay in the count.
        std::vector<std::pair<double, std::size_t>> fightersAfterDamage;
    };
    // On day 2 a loss of 1.85 brings nobody, but 0.1 more makes 1.95 and the next two enter,
    // giving 4.
    const std::vector<Case> cases{
        {1, {{0, 3}}},
        {2, {{0, 2}, {1.85, 2}, {0.1, 4}}},
        {13, {{0, 1}, {0.95, 2}, {0.9, 2}, {0.1, 3}}},
        {52, {{0, 0}, {1, 0}}}, // the zeppelin launches its own
    };
    for (const auto& [day, steps] : cases) {
        const TestBattle game(day);
        for (const auto& [damage, fighters] : steps) {
            game.damage(damage);
            EXPECT_EQ(game.all<EnemyFighter>().size(), fighters) << "day " << day;
        }
        const auto player = game.battle().indexOf(*game.all<MC>().at(0));
        for (const EnemyFighter* fighter : game.all<EnemyFighter>()) {
            // Newcomers must start outside the stage, and below the player in drawing order.
            EXPECT_GT(std::abs(fighter->x), global.halfStageWidth) << "day " << day;
            EXPECT_LT(game.battle().indexOf(*fighter), player) << "day " << day;
        }
    }
}

TEST(Waves, AnEscortLinesUpFromTheLeft) {
    const TestBattle game(10);
    const auto fighters = game.all<EnemyFighter>();
    EXPECT_EQ(game.all<EnemyBomber>().size(), 2U);
    ASSERT_EQ(fighters.size(), 2U);
    EXPECT_EQ(fighters[0]->x, -global.halfStageWidth - 50);
    // The second stands at least 50 further out than the first, so the two do not overlap at the
    // start.
    EXPECT_LE(fighters[1]->x, fighters[0]->x - 50);
}

TEST(Waves, AStraightFlightIsHeldUntilItIsInSightOrHit) {
    for (const bool isHit : {false, true}) {
        TestBattle game(9);
        game.step(30);
        ASSERT_EQ(game.all<StrightFlightCtrl>().size(), 1U);
        for (const EnemyFighter* fighter : game.all<EnemyFighter>())
            EXPECT_NEAR(fighter->rotation, 1.5708, 0.05);
        if (isHit)
            game.damage(0.1);
        // A hit must release the flight by the next frame. Without one it has up to 600 frames to
        // come into sight.
        EXPECT_TRUE(game.stepUntil([&] { return game.all<StrightFlightCtrl>().empty(); }, isHit ? 1 : 600));
    }
}

TEST(Waves, AResumedBattleGoesOnWithTheSurvivors) {
    TestBattle game(2);
    // Skipping saves the enemies' rows, which are then edited to leave the first fighter dead and
    // the second at half health.
    game.battle().gameOver(BattleResult::Skipped, 0);
    global.ENEMIES_SAVED_DATA_ARR.at(0).kHealth = 0;
    global.ENEMIES_SAVED_DATA_ARR.at(1).kHealth = 0.5;
    global.isContinueGame = true;
    Root::instance().showScene(SceneId::Game);

    EXPECT_EQ(game.all<EnemyFighter>().size(), 1U);
    // This uses up the survivor's 0.5, so the next two enter and make 3 with it. A loss of 2 then
    // wins the day.
    game.damage(0.5);
    EXPECT_EQ(game.all<EnemyFighter>().size(), 3U);
    game.damage(2);
    EXPECT_TRUE(game.stepUntilScene(SceneId::Upgrade));
}

// Its fighters wait on deck for the zeppelin, which itself starts whole again, so the saved rows cannot be
// taken up: the day starts afresh.
TEST(Waves, TheZeppelinDayIsNotResumed) {
    TestBattle game(52);
    game.step(600);
    game.battle().gameOver(BattleResult::Skipped, 0);
    // The rows are made to look like fighters in play at half health, so a resumed day would
    // differ visibly from a fresh one.
    for (EnemyEntry& row : global.ENEMIES_SAVED_DATA_ARR)
        row = {.kind = row.kind, .entryHealth = EnemyEntry::ALREADY_IN_PLAY, .kHealth = 0.5};
    global.isContinueGame = true;
    Root::instance().showScene(SceneId::Game);

    EXPECT_TRUE(game.all<EnemyFighter>().empty());
    // The rows must equal the day's original table again, and the request to continue must be
    // cleared.
    EXPECT_EQ(global.ENEMIES_SAVED_DATA_ARR, Root::instance().ENEMIES_DATA_ARR.at(52));
    EXPECT_FALSE(global.isContinueGame);
}

TEST(Layers, OneBomberAtATimeOwnsTheBombStream) {
    const TestBattle game(10);
    const auto bombsAfter = [&](int bomberID, bool isEndOfRun) {
        game.battle().send(BOMB_DROPPED, {.bomberID = bomberID, .isEndOfRun = isEndOfRun});
        return game.all<Bomb>().size();
    };
    EXPECT_EQ(bombsAfter(0, false), 1U);
    // Bomber 0 still owns the stream, so neither a drop nor an end of run from bomber 1 has any
    // effect.
    EXPECT_EQ(bombsAfter(1, false), 1U);
    EXPECT_EQ(bombsAfter(1, true), 1U);
    EXPECT_EQ(bombsAfter(0, false), 2U);
    // The owner's end of run adds no bomb but frees the stream, and bomber 1's next drop counts.
    EXPECT_EQ(bombsAfter(0, true), 2U);
    EXPECT_EQ(bombsAfter(1, false), 3U);
}

TEST(Layers, ArrowsShowUntilTheBattleEnds) {
    TestBattle game(1);
    game.step(3);
    ASSERT_EQ(game.all<Arrow>().size(), 3U);
    EXPECT_NEAR(game.all<Arrow>()[0]->scaleX, 0.64, 0.15);
    game.battle().gameOver(BattleResult::Skipped, 0);
    game.step(10);
    for (const Arrow* arrow : game.all<Arrow>())
        EXPECT_EQ(arrow->scaleX, 0);
}

TEST(Smokes, PuffsLiveByTheirShadeStayInTheWorldAndShareOneDrawCall) {
    auto game = startEmptyGame();
    const auto smokes = game.sceneNode().add<Smokes>(2);
    smokes->send(MC_MOVED, {7, 0});
    for (const double shade : {1.0, 0.0, 0.5})
        smokes->addParticle({.point = {10, 0}, .shade = shade, .rnd = 0.5, .scale = 0.2});
    // The layer has its own offset after the move, so a puff's place in the world is the sum of
    // both.
    EXPECT_EQ(smokes->x + smokes->particles().at(0).centre.x, 10);

    game.step();
    game.draw();
    game.loseContext();
    game.draw();
    EXPECT_EQ(game.platform().gpu.drawCalls(), 1);

    // One frame has passed already. So one puff is gone by frame 19, the second goes at frame 20
    // and the last at frame 85.
    for (const auto& [frames, alive] : {std::pair{18, 2U}, {1, 1U}, {64, 1U}, {1, 0U}}) {
        game.step(frames);
        EXPECT_EQ(smokes->particles().size(), alive);
    }
}

} // namespace
} // namespace qv::test
