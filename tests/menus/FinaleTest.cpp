/*
 * Checks the page behind the last day, where a staged finale runs first and the About page then
 * takes its place. Time is counted from the opening of that page, and the tests step to single
 * frames on which something must change. Paging back to it brings up About within the wipe, which
 * the last test uses to study it without sitting through the finale.
 */
#include "menus/MapGame.h"
#include "menus/about/About.h"
#include "menus/finale/BridgeSection.h"
#include "menus/finale/TheEnd.h"

#include <set>

namespace qv::test {
namespace {

using namespace testing;

constexpr int LIFT_OFF = 1122; // frames into the finale

TEST(Finale, ThePilotWalksFromTheOldAircraftToTheJet) {
    MapGame game(CAMPAIGN_COMPLETE);
    // Frame 450 is the last with the pilot hidden: he shows at 451, stands by the jet at 840, is
    // gone at 841, and the canopy has rotation 0 at 902.
    game.openOn(LAST_PAGE, 450);
    auto& finale = onlyIn<TheEnd>(game.page());
    // Held by a Ref because the finale takes him off the stage while the test still asks about
    // him.
    const Ref<const Node> pilot = picturesIn(finale, "pilot_00000").at(0)->shared_from_this();
    const auto standsBy = [&](const Node& aircraft) { return aircraft.bounds().contains(pilot->position()); };
    EXPECT_FALSE(pilot->visible);
    EXPECT_FALSE(onlyIn<Propeller>(finale).isPlaying());

    game.step();
    EXPECT_TRUE(pilot->visible);
    EXPECT_TRUE(standsBy(onlyIn<MCOld>(finale)));

    game.step(389);
    EXPECT_TRUE(standsBy(onlyIn<MCNew>(finale)));
    game.step();
    EXPECT_FALSE(pilot->isOnStage());

    game.step(61);
    EXPECT_EQ(picturesIn(finale, "upgradeMC4Canopy_x3").at(0)->rotation, 0);
}

TEST(Finale, TheBridgeNeverShowsAGapOnAWideScreen) {
    auto game = startGame({{"levelLim", CAMPAIGN_COMPLETE}}, {.screen = WIDE_SCREEN});
    global.level = LAST_PAGE;
    root().showScene(SceneId::Days);
    for (int frame = 0; frame < LIFT_OFF + 40; ++frame) {
        game.step();
        // They are drawn from right to left.
        double coveredFrom = global.stageWidth;
        // Sweeps leftward from the right edge. With a stage of 480 and sections of, say, 200, one
        // at 300 reaches 500 and covers the edge, so the next must start at 100 or further right.
        // With no section at all, the check after the loop fails.
        for (const BridgeSection* section : nodesIn<BridgeSection>(game.sceneNode())) {
            const double left = section->localToGlobal({}).x;
            ASSERT_GE(left + BridgeSection::WIDTH + 1e-6, coveredFrom) << frame;
            coveredFrom = left;
        }
        ASSERT_LE(coveredFrom, 0) << frame;
    }
}

TEST(Finale, TouchesCountOnlyOnceTheAboutPageHasTakenItsPlace) {
    MapGame game(CAMPAIGN_COMPLETE);
    game.openOn(LAST_PAGE, 0);
    while (!game.page().about) {
        ASSERT_LT(game.frame(), 2 * LIFT_OFF);
        game.tap(spot::FIGHT);
        // More than one Day would mean that a tap had begun to turn the page.
        ASSERT_EQ(nodesIn<Day>(game.map()).size(), 1U);
    }
    EXPECT_THAT(nodesIn<TheEnd>(game.page()), IsEmpty());

    // Touched before it has opened, the page stays silent, and it is left only when the finger lifts.
    game.down(spot::FIGHT);
    game.step(100);
    EXPECT_EQ(game.page().level, LAST_PAGE);
    EXPECT_EQ(timesStarted(game, "about00"), 0);
    game.up();
    game.step(50);
    EXPECT_EQ(game.page().level, 0);
}

TEST(About, RunsOnFromItsPoolsUntilATouchCollapsesIt) {
    MapGame game(CAMPAIGN_COMPLETE);
    game.tap(spot::PREVIOUS_DAY);
    ASSERT_TRUE(game.stepUntil([&] { return game.page().about != nullptr; }, MapGame::WIPE_FRAMES));
    About& about = *game.page().about;
    EXPECT_EQ(nodesIn<AboutPlane>(about).size(), 24U);
    game.step(28);
    EXPECT_EQ(timesStarted(game, "about00"), 0);
    const Node& planes = *nodesIn<AboutPlane>(about).front()->parent();
    EXPECT_EQ(planes.alpha, 1); // the warm-up grows only the dot
    EXPECT_EQ(planes.scaleX, 0);
    game.step();
    EXPECT_EQ(timesStarted(game, "about00"), 1);

    // Nodes come and go, so the peak in a single frame is what counts. Covers open at different
    // times and are gathered by address, each counted once.
    std::size_t mostRings = 0;
    std::size_t mostEmblems = 0;
    std::set<const Node*> coversSeenOpen;
    for (int frame = 0; frame < 1000; ++frame) {
        game.step();
        mostRings = std::max(mostRings, nodesIn<AboutCircle>(about).size());
        mostEmblems = std::max(mostEmblems, nodesIn<AboutPlane>(about).size());
        for (const Node* cover : nodesIn<AboutTxtCover>(about))
            if (cover->alpha < 0.1)
                coversSeenOpen.insert(cover);
    }
    EXPECT_EQ(mostRings, 9U);
    EXPECT_EQ(mostEmblems, 52U); // with the 24 that are out when it opens
    EXPECT_EQ(coversSeenOpen.size(), 15U);
    EXPECT_THAT(volumesOf(game, "about00"), SizeIs(1));

    // The finger is not lifted here: pressing alone must stop the sound and shrink the planes.
    game.down(spot::FIGHT);
    game.step(30);
    EXPECT_THAT(volumesOf(game, "about00"), IsEmpty());
    EXPECT_LT(nodesIn<AboutPlane>(about).front()->parent()->scaleX, 0.001);
}

} // namespace
} // namespace qv::test
