/*
 * Steps a stage by hand and checks what timers, tweens and movie clips have done after an exact
 * number of steps, sixty to the second. Since nothing depends on the real clock, the tests can
 * look at the step before an end and at the end itself. The last two cover node properties and the
 * conversion of doubles to int.
 */
#include "display/MovieClip.h"
#include "display/StageFixture.h"

#include <limits>

namespace qv::test {
namespace {

using Animations = StageFixture;

TEST_F(Animations, TimesAreWholeNumbersOfSteps) {
    // 1.01 seconds are 60.6 steps and end with the 61st. A delay of zero still waits for the next
    // step.
    for (const auto& [seconds, steps] : {std::pair{0.6, 36}, {0.1, 6}, {3.3, 198}, {1.01, 61}, {0.0, 1}}) {
        const Timer timer = scene->delayCall(seconds, [] {});
        step(steps - 1);
        EXPECT_TRUE(timer.isPending()) << seconds;
        step();
        EXPECT_FALSE(timer.isPending()) << seconds;
    }
}

TEST_F(Animations, ADelayedTweenStartsFromWhereTheLastOneEnded) {
    scene->tween(*scene, 1, Ease::In).x(80);
    scene->tween(*scene, 1, Ease::InOut).delay(1).x(240);
    step(30);
    // The ease is cubic: halfway, 80 * 0.5^3 = 10. The second tween reads its start when its delay
    // is over, so a quarter of the way it stands at 80 + 160 * 4 * 0.25^3 = 90. A start read at
    // creation would give 15.
    EXPECT_DOUBLE_EQ(scene->x, 10);
    step(45);
    EXPECT_DOUBLE_EQ(scene->x, 90);
    step(45);
    EXPECT_EQ(scene->x, 240);
}

TEST_F(Animations, ATweenEndsWithItsOwnerOrItsTarget) {
    const auto owner = scene->add<Node>();
    const auto target = scene->add<Node>();
    const auto fail = [] { ADD_FAILURE(); };
    owner->tween(*scene, 1).x(1).onComplete(fail);
    scene->tween(*target, 1).x(1).onComplete(fail);
    const Timer cancelled = scene->delayCall(1, fail);
    owner->dispose();
    target->dispose();
    owner->delayCall(0, fail);
    cancelled.cancel();
    step();

    // The old handle must not reach the tween that has taken its place.
    const Timer fresh = scene->delayCall(2, [] {});
    cancelled.cancel();
    scene->cancelTweens();
    step(60);
    EXPECT_TRUE(fresh.isPending());
    EXPECT_EQ(scene->x, 0);
}

TEST_F(Animations, AFinishedCallbackMayHoldTheLastRefToANode) {
    Ref<Node> held = make<Node>();
    held->delayCall(0.5, [this] { log.emplace_back("held"); });
    scene->delayCall(0, [] {});
    // This callback owns the node, so clearing it away after the first step destroys the node and,
    // with it, the node's own timer, in the middle of the timers' work.
    scene->delayCall(0, [held = std::move(held)] {});
    scene->delayCall(0.5, [this] { log.emplace_back("scene"); });
    step(30);
    EXPECT_THAT(log, testing::ElementsAre("scene"));
}

TEST_F(Animations, ClipsLoopOrCompleteOnce) {
    const auto looping = scene->add<MovieClip>(std::vector<Texture>(4), 20);
    const auto once = scene->add<MovieClip>(std::vector<Texture>(4), 20);
    once->loop = false;
    once->listen<&Node::removeFromParent>(*once, COMPLETE);
    looping->play();
    once->play();
    // At 20 frames a second a frame lasts 3 steps and the clip 12, so step 11 still shows the last
    // frame.
    step(11);
    EXPECT_EQ(looping->currentFrame(), 3);
    EXPECT_TRUE(once->isOnStage());
    step();
    EXPECT_EQ(looping->currentFrame(), 0);
    EXPECT_EQ(once->currentFrame(), 3);
    EXPECT_FALSE(once->isOnStage() || once->isPlaying());
}

TEST_F(Animations, PropertiesStayInRangeAndBoundsFollowTheTransform) {
    const auto quad = scene->addCentred<Quad>({100, 50}, 40, 10);
    quad->alpha -= 3;
    quad->rotation = 2.5 * PI;
    EXPECT_EQ(quad->alpha, 0);
    EXPECT_NEAR(quad->rotation, PI / 2, 1e-12);
    EXPECT_NEAR(scene->width(), 10, 1e-9);
    // The point is 20 below the centre, which after a quarter turn is 20 further along the quad's
    // own x: 20 + 20 = 40.
    EXPECT_NEAR(quad->globalToLocal({100, 70}).x, 40, 1e-9);
    scene->setHeight(80);
    EXPECT_NEAR(scene->scaleY, 2, 1e-9);
}

TEST(Whole, TruncatesWrapsAndSurvivesWhatIsNoNumber) {
    EXPECT_EQ(whole(-2.9), -2);
    // Values wrap modulo 2^32. A plain cast of a double that does not fit an int is undefined
    // behaviour.
    EXPECT_EQ(whole(0x1p31), std::numeric_limits<int>::min());
    EXPECT_EQ(whole(-0x1p32 - 5), -5);
    EXPECT_EQ(whole(std::nan("")), 0);
    EXPECT_EQ(whole(std::numeric_limits<double>::infinity()), 0);
}

} // namespace
} // namespace qv::test
