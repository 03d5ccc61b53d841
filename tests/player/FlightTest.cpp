#include "player/Arena.h"
#include "player/DrawingOrder.h"
#include "player/JetEngine.h"
#include "player/MCLanding.h"
#include "player/Trails.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Flight = ArenaTest;

TEST_F(Flight, TheWorldSettlesAtTheModelsSpeedPlusItsDiveAndItsJets) {
    struct Case {
        int type, jets;
        double speed;
    };
    for (const Case& row : {Case{0, 0, 2.3}, {1, 0, 2.5}, {2, 1, 3.1}, {3, 2, 3.7}}) {
        global.MCType = row.type;
        global.jetsNum = row.jets;
        const auto& shifts = hear(MC_MOVED);
        takeOff();
        run(100);
        EXPECT_THAT(shifts.payloads.front(), isAt(-3.48, 0));
        EXPECT_THAT(shifts.payloads.back(), isAt(-row.speed - 0.785, 0));
        EXPECT_EQ(mc->position(), Point{});
    }
}

TEST(FlightModel, ATurnRampsUpToTheModelsRateAndStartsAfreshWhenReversed) {
    constexpr std::array FRAMES_TO_FULL_RATE{8, 11, 15, 18};
    for (std::size_t type = 0; type < MC_MODELS.size(); ++type) {
        MCFlight flight(MC_MODELS[type], 0);
        const auto turnToward = [&](double offset) {
            const double before = flight.heading();
            flight.step(wrapAngle(before + offset));
            return wrapAngle(flight.heading() - before);
        };
        EXPECT_NEAR(turnToward(1), 0.03, 1e-9);
        int frames = 2;
        while (turnToward(1) < MC_MODELS[type].rotSpeedMaxLim - 1e-9)
            ++frames;
        EXPECT_EQ(frames, FRAMES_TO_FULL_RATE[type]);

        // Many times round, and so across the seam both ways.
        for (int i = 0; i < 300; ++i)
            ASSERT_GT(turnToward(1), 0);
        EXPECT_EQ(rollFrame(flight.bank()), 59);
        EXPECT_NEAR(turnToward(-1), -0.03, 1e-9);
        for (int i = 0; i < 300; ++i)
            ASSERT_LT(turnToward(-1), 0);
        EXPECT_NEAR(turnToward(0.04), -0.4 * MC_MODELS[type].rotSpeedMaxLim, 1e-9) << "within the dead band";
    }
}

TEST(FlightModel, TheSpansPassThroughTheirRowsAndNeverJump) {
    EXPECT_EQ(mcWingSpans(0).left[23], -28.95);
    EXPECT_EQ(mcWingSpans(0).right[75], 26.15);
    EXPECT_EQ(mcWingSpans(2).right[61], 4.85);
    EXPECT_EQ(mcWingSpans(2).left[15], mcWingSpans(3).left[15]);
    EXPECT_EQ(mcTailSpans().left[60], -4);
    for (const WingSpans& spans : {mcWingSpans(0), mcWingSpans(1), mcWingSpans(2), mcTailSpans()})
        for (int frame = 1; frame < FULL_ROLL.frames; ++frame) {
            EXPECT_NEAR(spans.left[frame], spans.left[frame - 1], 3) << frame;
            EXPECT_NEAR(spans.right[frame], spans.right[frame - 1], 3) << frame;
        }
}

TEST_F(Flight, OnlyAReversalOutOfADeepBankDrawsStreaks) {
    const auto& trails = hear(TRAIL_EMITTED);
    takeOff();
    const auto circle = [&](double side, int frames) {
        for (int i = 0; i < frames; ++i) {
            steer(wrapAngle(mc->rotation + side));
            run();
        }
    };
    circle(1, 20);
    circle(-1, 100);
    EXPECT_THAT(trails.frames, SizeIs(0));
    circle(1, 60);
    ASSERT_THAT(trails.frames, SizeIs(36));
    EXPECT_EQ(trails.frames.back() - trails.frames.front(), 17);
    EXPECT_EQ(timesPlayed("whoosh00"), 1);
}

TEST_F(Flight, AStreakPieceStartsAtTheWingtipKeepsItsPlaceInTheWorldAndFades) {
    const Ref<Trails> trails = arena->add<Trails>();
    Pool<Trail> pool;
    pool.fill(1);
    runScrolling(10, {-3, 1});
    const Ref<Trail> trail = pool.take();
    trail->init({0, {20, 5}});
    trails->addChild(trail);
    runScrolling(9, {-1, 0});
    EXPECT_THAT(trails->position() + trail->position(), isAt(11, 5));
    EXPECT_EQ(pool.freeCount(), 0u);
    run();
    EXPECT_EQ(pool.freeCount(), 1u);
    EXPECT_FALSE(trail->isOnStage());
}

TEST_F(Flight, JetsWarnThenDropAndTheSpeedEasesBack) {
    global.jetsNum = 2;
    const auto& drops = hear(JET_ENGINE_DROPPED);
    const auto& shifts = hear(MC_MOVED);
    takeOff();
    run(879);
    EXPECT_EQ(timesPlayed("engine03Stop"), 0);
    run();
    EXPECT_EQ(timesPlayed("engine03Stop"), 1);
    run(120);
    ASSERT_THAT(drops.frames, ElementsAre(900, 900));
    EXPECT_THAT(drops.payloads[1].point, isAt(1.98, 9.9));
    EXPECT_NE(drops.payloads[0].spin, drops.payloads[1].spin);
    EXPECT_THAT(shifts.payloads.back(), isAt(-3.085, 0));

    const Ref<JetEngine> engine = arena->add<JetEngine>(drops.payloads[0]);
    run(20);
    EXPECT_LT(engine->x, 0);
    EXPECT_GT(engine->y, 20);
    run(100);
    EXPECT_TRUE(engine->isDisposed());
}

TEST_F(Flight, OnlyABattleWithoutDisasterHastensTheJetsDrop) {
    global.jetsNum = 1;
    for (const auto& [result, dropFrame] : {std::pair{BattleResult::EnemiesBeaten, 60},
                                            {BattleResult::GroundLost, 900},
                                            {BattleResult::Skipped, 900}}) {
        game.platform().audio.forgetStarted();
        const auto& drops = hear(JET_ENGINE_DROPPED);
        takeOff();
        run(10);
        arena->gameOver(result, 0);
        run(dropFrame - 10);
        ASSERT_THAT(drops.frames, ElementsAre(dropFrame));
        EXPECT_NEAR(drops.payloads[0].point.x, mc->x + 2, 0.1) << "from where the aircraft has drifted to";
        EXPECT_EQ(timesPlayed("engine03Stop"), dropFrame == 900);
    }
}

TEST_F(Flight, AfterTheBattleTheAircraftLeavesTheCentreAndTheWorldSlows) {
    const auto& shifts = hear(MC_MOVED);
    takeOff();
    run(100);
    arena->gameOver(BattleResult::EnemiesBeaten, 0);
    run();
    EXPECT_THAT(mc->position(), isAt(3.085 * 0.05, 0));
    EXPECT_THAT(shifts.payloads.back(), isAt(-3.085 * 0.95, 0));
    run(300);
    const double x = mc->x;
    run();
    EXPECT_NEAR(mc->x - x, 3.085 * 0.8, 0.01);
    EXPECT_THAT(shifts.payloads.back(), isAt(-3.085 * 0.3, 0));
}

TEST_F(Flight, TwoPartsPassTheBodyWithoutUpsettingEachOther) {
    const Ref<Node> pod = arena->add<Node>();
    const Ref<Node> body = arena->add<Node>();
    const Ref<Node> wing = arena->add<Node>();
    for (const bool isBellyUp : {true, true, false, true}) {
        drawOver(*wing, *body, !isBellyUp);
        drawOver(*pod, *body, isBellyUp);
        EXPECT_THAT(arena->children(),
                    isBellyUp ? ElementsAre(wing, body, pod) : ElementsAre(pod, body, wing));
    }
}

TEST_F(Flight, TheLandingAircraftPullsOutOfItsDive) {
    const auto& shifts = hear(MC_LANDING);
    const Ref<MCLanding> landing = arena->add<MCLanding>();
    landing->init();
    run(600);
    EXPECT_THAT(shifts.payloads.front(), isAt(0.139, -0.371));
    EXPECT_THAT(shifts.payloads.back(), isAt(-3.59, 0.255));
    EXPECT_THAT(landing->position(), isAt(-40, -300));
}

} // namespace
} // namespace qv::test
