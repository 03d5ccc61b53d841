/*
 * Runs battle effects frame by frame in otherwise empty scenes and checks when they act and that
 * they clear up. Each test adds its objects to game.sceneNode(), advances with game.step and looks
 * at them at exact frame counts, often one frame before and one at the expected moment.
 */
#include "app/Global.h"
#include "support/TestGame.h"
#include "world/Blast.h"
#include "world/Clouds.h"
#include "world/ExplosionTraces.h"
#include "world/HealthCircle.h"
#include "world/SearchLights.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;

// Steps a blast once a frame until its last frame and notes the blast's frame at which each SHAKE
// and EXPLOSION arrives. The lists therefore show both when an event came and how often.
class Wreck : public Node {
public:
    Wreck() {
        subscribe<&Wreck::onShake>(SHAKE);
        subscribe<&Wreck::onBurst>(EXPLOSION);
        startFrames<&Wreck::burn>();
    }

    Blast blast{*this, {.shakeFrame = 7}};
    std::vector<int> shakes;
    std::vector<int> bursts;

private:
    void burn() {
        if (blast.step() == blast.lastFrame())
            stopAllFrames();
    }
    // The blast has already counted on when the event arrives: for shakeFrame 7, nextFrame() is 8.
    // Hence the minus 1, here and in onBurst.
    void onShake() { shakes.push_back(blast.nextFrame() - 1); }
    void onBurst() { bursts.push_back(blast.nextFrame() - 1); }
};

TEST(Blast, KeepsItsTimesAndClearsUpAfterItself) {
    auto game = startEmptyGame();
    const auto wreck = game.sceneNode().add<Wreck>();
    game.step(12);
    EXPECT_EQ(wreck->children().size(), 3U);
    game.step(24);
    EXPECT_THAT(wreck->shakes, ElementsAre(7));
    EXPECT_THAT(wreck->bursts, ElementsAre(24));
    EXPECT_EQ(game.platform().audio.timesStarted("explosion00"), 1);
    EXPECT_TRUE(wreck->children().empty());
}

TEST(ExplosionTraces, GoBackToTheirPoolOnceAndASpareOneJustGoes) {
    auto game = startEmptyGame();
    Pool<ExplosionTraces> pool;
    // One object for two bursts: the second takeOrMake finds the pool empty and has to make a
    // spare.
    pool.fill(1);
    std::vector<std::weak_ptr<Node>> bursts;
    for (int i = 0; i < 2; ++i) {
        const Ref<ExplosionTraces> burst = pool.takeOrMake();
        burst->init({});
        game.sceneNode().addChild(burst);
        // Kept as a weak pointer, so that this list does not keep a burst alive and expired() can
        // show that the spare was destroyed.
        bursts.emplace_back(burst);
    }
    game.step(40);
    EXPECT_TRUE(game.sceneNode().children().empty());
    EXPECT_EQ(pool.freeCount(), 1U);
    EXPECT_TRUE(bursts[1].expired());
}

TEST(HealthCircle, AHitFadesIn30FramesAndARefillTakes100HoweverOftenItIsAsked) {
    auto game = startEmptyGame();
    const auto ring = game.sceneNode().add<HealthCircle>(1);
    ring->init(0.3);
    game.step(29);
    EXPECT_TRUE(ring->visible);
    game.step();
    EXPECT_FALSE(ring->visible);

    bool isRefilled = false;
    ring->onRefilled = [&] { isRefilled = true; };
    ring->init(1);
    game.step(40);
    // Asking again must not restart the count: 40 + 59 = 99 frames are not enough, and the next
    // one completes the refill.
    ring->init(1);
    game.step(59);
    EXPECT_FALSE(isRefilled);
    game.step();
    EXPECT_TRUE(isRefilled);

    // A hit that breaks off a refill leaves its count, which may run past 100 before the next one is full.
    isRefilled = false;
    ring->init(0);
    ring->init(1);
    game.step(90);
    ring->init(0);
    ring->init(1);
    // 90 frames before the hit and 51 after it make 141, so the ring is full neither at 100 in all
    // nor 100 after the second refill began.
    game.step(50);
    EXPECT_FALSE(isRefilled);
    game.step();
    EXPECT_TRUE(isRefilled);
}

TEST(Backdrop, CloudsAndSearchlightsComeRoundAgainUntilTheMovieLetsTheCloudsGo) {
    auto game = startEmptyGame({}, {.screen = LONG_SCREEN});
    Node& scene = game.sceneNode();
    const auto lights = scene.add<SearchLights>();
    const auto clouds = scene.add<Clouds>(Palette::Night);
    EXPECT_EQ(clouds->children().size(), 57U);
    const auto fly = [&](Point shift) {
        for (int frame = 0; frame < 1000; ++frame) {
            scene.send(MC_MOVED, shift);
            game.step();
        }
    };

    // Adds up to -3000 across and -4000 down the y axis. The clouds must still reach from beyond
    // one edge to past the middle of the other half, which they can only do by coming round again.
    fly({-3, -4});
    EXPECT_LT(clouds->bounds().y, -global.halfStageHeight);
    EXPECT_GT(clouds->bounds().bottom(), global.halfStageHeight / 2);
    EXPECT_LT(clouds->width(), 3 * global.stageWidth);
    for (const Ref<Node>& beam : lights->children())
        EXPECT_GT(beam->x, -2 * global.stageWidth);

    clouds->toggleIsEndOfShuffle();
    // After the toggle the same movement in y has to carry even the lowest cloud off the stage.
    fly({0, -4});
    EXPECT_LT(clouds->bounds().bottom(), -global.halfStageHeight);
}

} // namespace
} // namespace qv::test
