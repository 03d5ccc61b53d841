/*
 * Sends touches to a running battle and checks how they steer the player and move the aim marker,
 * and how the tutorial reacts to them. Touches take effect when frames are stepped, so the checks
 * follow a step.
 */
#include "battle/TestBattle.h"
#include "battle/Tutorial.h"
#include "enemies/fighter/EnemyFighter.h"
#include "player/MC.h"

namespace qv::test {
namespace {

TEST(Joystick, TheDragFromItsCentreSetsTheHeadingAndTheAim) {
    TestBattle game(1);
    const MC& mc = *game.all<MC>().at(0);
    const AimMarker& aim = *game.all<AimMarker>().at(0);

    game.down({5, 600}); // the centre is held at (125, 496)
    game.step();
    EXPECT_EQ(mc.rot0, 1.57);
    // This is 50 straight above the centre, which is heading 0.
    game.move({125, 446});
    game.step(30);
    EXPECT_EQ(mc.rot0, 0);
    EXPECT_NEAR(aim.y, -82.5, 1e-3);
    EXPECT_EQ(aim.touchTarget1->scaleX, 0);

    // A second finger comes, moves and lifts without disturbing the drag of the first.
    game.down({300, 100}, 1);
    game.move({10, 10}, 1);
    game.up(1);
    // The drag is now (200, 100) from the centre. The heading is atan2(x, -y), hence atan2(200,
    // -100).
    game.move({325, 596});
    game.step(30);
    EXPECT_DOUBLE_EQ(mc.rot0, std::atan2(200, -100));
    EXPECT_TRUE(mc.isPressed);
    EXPECT_NEAR(aim.x, 180, 1e-3);
    EXPECT_NEAR(aim.y, 90, 1e-3);
    EXPECT_EQ(aim.touchTarget1->scaleX, 0.7);

    game.up();
    game.step();
    EXPECT_FALSE(mc.isPressed || aim.visible);
}

TEST(Joystick, TheSquareAtTheCentreTakesNoTouch) {
    TestBattle game(1);
    game.step(50);
    game.down({205, 345});
    game.step();
    EXPECT_FALSE(game.all<MC>().at(0)->isPressed);
}

TEST(Tutorial, OpensAfterASecondAndReleasesItsFighterAtTheFirstTouch) {
    TestBattle game(0);
    // This tap comes too early to count: no fighter has appeared 58 frames later.
    game.tap({180, 500});
    game.step(58);
    EXPECT_TRUE(game.all<EnemyFighter>().empty());
    game.down({180, 500});
    game.step(6);
    EXPECT_EQ(game.all<EnemyFighter>().size(), 1U);
    EXPECT_TRUE(game.all<Tutorial>().empty());
}

TEST(Tutorial, IsAnOrdinaryDayOnceWon) {
    const TestBattle game(0, {{"levelLim", 3}});
    EXPECT_TRUE(game.all<Tutorial>().empty());
    EXPECT_EQ(game.all<EnemyFighter>().size(), 1U);
}

} // namespace
} // namespace qv::test
