/*
 * Plays the campaign map with taps, pulls and several fingers at once, and checks the page,
 * scenes, sounds and globals that result. MapGame starts on the newest open day, openOn builds the
 * map again after globals have changed, and steps carry a page turn or a shake to its end.
 * expectAtRest describes the state that such a movement must finish in. Where controls compete,
 * the tests also check that the loser changes nothing.
 */
#include "menus/MapGame.h"

#include "app/GameLoader.h"
#include "menus/modes/GameModeBtn.h"

#include <random>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Node& dayRow(MapGame& game) {
    // at throws if the map has no row, so a missing row fails the test instead of being
    // dereferenced.
    return *nodesIn<DayRow>(game.map()).at(0);
}

// One page, in its place, under three buttons in theirs.
void expectAtRest(MapGame& game, int page) {
    EXPECT_EQ(game.page().level, page);
    EXPECT_EQ(nodesIn<Day>(game.map()).size(), 1U);
    EXPECT_EQ(game.page().x, 0);
    // The left edge of the screen is at -180 from its centre, so the page is fully uncovered
    // there.
    EXPECT_EQ(game.page().clipRect->x, -180);
    std::vector<double> places;
    for (const DayBtn* button : nodesIn<DayBtn>(game.map()))
        places.push_back(button->localToGlobal({}).x);
    EXPECT_THAT(places, testing::UnorderedElementsAre(0, 180, 360));
}

TEST(Days, ATapOnANeighbourWipesToItsPage) {
    MapGame game(12);
    game.tap(spot::PREVIOUS_DAY);
    game.step(5);
    const std::vector<Day*> pages = nodesIn<Day>(game.map());
    ASSERT_EQ(pages.size(), 2U);
    // Halfway through a wipe, the right edge of one page's clip meets the left edge of the
    // other's, with neither gap nor overlap.
    EXPECT_NEAR(pages[1]->x + pages[1]->clipRect->right(), pages[0]->x + pages[0]->clipRect->x, 1e-9);

    game.step(MapGame::WIPE_FRAMES - 5);
    expectAtRest(game, 11);
    game.turnPage(spot::PREVIOUS_DAY);
    game.turnPage(spot::NEXT_DAY);
    // This is the middle button, which belongs to the page already on show: it turns nothing, and
    // the whooshes stay at three for three turns.
    game.tap({180, 124});
    expectAtRest(game, 11);
    EXPECT_EQ(timesStarted(game, "whoosh04"), 3);
    // Leafing through the pages leaves the chosen day as it was.
    EXPECT_EQ(global.level, 12);
}

TEST(Days, PullingTheRowTurnsThePageBeforeTheFingerLifts) {
    MapGame game(12);
    game.down(spot::PREVIOUS_DAY);
    // The row follows the finger from x = 5 on: at 105 it has moved 105 - 5 = 100, and the page
    // still has not turned.
    for (const auto& [fingerX, rowX] : {std::pair{5, 0}, {105, 100}}) {
        game.move({static_cast<double>(fingerX), 124});
        game.step();
        EXPECT_EQ(dayRow(game).x, rowX);
    }
    EXPECT_EQ(timesStarted(game, "whoosh04"), 0);
    // One unit further starts the wipe with the finger still down. Moving on and lifting must not
    // turn a second page.
    game.move({106, 124});
    game.step(MapGame::WIPE_FRAMES + 1);
    game.move({300, 124});
    game.up();
    game.step(MapGame::WIPE_FRAMES + 1);
    expectAtRest(game, 11);
}

TEST(Days, TheStarsClearTheTopBarOnEveryScreen) {
    for (const ScreenSize screen : {NORMAL_SCREEN, LONG_SCREEN, WIDE_SCREEN}) {
        TestGame game = startGame({{"levelLim", 5}}, {.screen = screen});
        // The row is measured only after the opening frames have run.
        game.step(MapGame::OPENING_FRAMES);
        Days& map = game.sceneNode<Days>();
        EXPECT_GT(nodesIn<DayRow>(map).at(0)->bounds().y, map.money->bounds().bottom());
    }
}

TEST(Days, ALockedPageIsRefusedWithAShake) {
    struct Case {
        int page;
        Point button;
        double peak;
        std::size_t roundels;
    };
    // Day 5 is the newest, so its next page is locked and the page shakes to the left. Before page
    // 0 come the pages for a finished campaign, so that one shakes to the right and shows a
    // roundel.
    for (const Case& c : {Case{5, spot::NEXT_DAY, -59, 0}, Case{0, spot::PREVIOUS_DAY, 59, 1}}) {
        MapGame game(5);
        global.dayType = DayType::Burning;
        game.openOn(c.page);
        game.tap(c.button);
        game.step(5);
        EXPECT_NEAR(game.page().x, c.peak, 1);
        EXPECT_EQ(picturesIn(game.map(), "aboutObj18_x3").size(), c.roundels);
        // A tap on the hangar during the shake is ignored: no scene change may be under way
        // afterwards.
        game.tap(spot::HANGAR);
        game.step(31);
        expectAtRest(game, c.page);
        EXPECT_THAT(picturesIn(game.map(), "aboutObj18_x3"), IsEmpty());
        EXPECT_EQ(timesStarted(game, "error01"), 1);
        // The page was never left, so its fire goes on burning.
        EXPECT_EQ(global.dayType, DayType::Burning);
        EXPECT_FALSE(root().isChangingScene());
    }
}

TEST(Days, AFingerThatGoesOnPullingALockedButtonLeavesTheRowInPlace) {
    MapGame game(5);
    game.down(spot::NEXT_DAY);
    // The finger moves 85 times in steps of 4, yet the refusal sounds once.
    for (int x = 340; x > 0; x -= 4) {
        game.move({static_cast<double>(x), 124});
        game.step();
    }
    game.up();
    game.step(40);
    expectAtRest(game, 5);
    EXPECT_EQ(timesStarted(game, "error01"), 1);
}

TEST(Days, TheLastPageIsPassedThroughInEitherDirectionOnceTheCampaignIsWon) {
    struct Case {
        int from;
        Point button;
        int to;
    };
    // With the campaign won the pages form a ring: FINAL_DAY, LAST_PAGE, 0. LAST_PAGE is a stop on
    // the way, and closing it goes on in the direction of the first turn.
    for (const Case& c : {Case{FINAL_DAY, spot::NEXT_DAY, 0}, Case{0, spot::PREVIOUS_DAY, FINAL_DAY}}) {
        MapGame game(CAMPAIGN_COMPLETE);
        game.openOn(c.from, 2); // so early that the controls have yet to appear
        game.turnPage(c.button);
        // This tap comes too early to count, so 60 frames later LAST_PAGE is still there. The same
        // tap repeated then closes it.
        game.tap(spot::FIGHT);
        game.step(60);
        EXPECT_EQ(game.page().level, LAST_PAGE);
        EXPECT_EQ(dayRow(game).alpha, 0);

        game.tap(spot::FIGHT);
        game.step(61);
        expectAtRest(game, c.to);
        EXPECT_EQ(dayRow(game).alpha, 1);
        EXPECT_EQ(game.counter().alpha, 1);
        // The spot tapped is that of the fight button, but no battle may start from here.
        EXPECT_THAT(game.scenesBuilt(), IsEmpty());
    }
}

TEST(Days, AFingerThatWasDownBeforeTheAboutPageDoesNotCloseItByMoving) {
    MapGame game(CAMPAIGN_COMPLETE);
    game.turnPage(spot::PREVIOUS_DAY);
    // The finger goes down before LAST_PAGE accepts a touch. Ten seconds of holding and moving
    // leave the page open; lifting closes it.
    game.down(spot::FIGHT);
    game.step(40);
    game.move({180, 400});
    game.step(10 * STEPS_PER_SECOND);
    EXPECT_EQ(volumesOf(game, "about00").size(), 1U);
    game.up();
    game.step(60);
    EXPECT_THAT(volumesOf(game, "about00"), IsEmpty());
    expectAtRest(game, FINAL_DAY);
}

TEST(Days, TheDayOnShowStartsBehindTheLoaderOnlyIfItNeedsOtherTextures) {
    // Going back from 19 to 18 needs no loader, but going back from 20 to 19 does, so the textures
    // change between days 19 and 20.
    for (const auto& [newest, loaders] : {std::pair{19, 0U}, {20, 1U}}) {
        MapGame game(newest);
        game.turnPage(spot::PREVIOUS_DAY);
        game.step(15);
        game.tap(spot::FIGHT);
        EXPECT_EQ(nodesIn<GameLoader>(root()).size(), loaders);
        ASSERT_TRUE(game.stepUntilScene(SceneId::Game));
        EXPECT_EQ(global.level, newest - 1);
    }
}

TEST(Days, LeavingAnAftermathPutsItsFireOut) {
    for (const Point exit : {spot::PREVIOUS_DAY, spot::HANGAR, spot::LEFT_MODE}) {
        MapGame game(3);
        global.dayType = DayType::Burning;
        sounds().playEventSound(EventSound::Fire);
        game.openOn(3);
        // The fire must be heard first, or its silence after the exit would prove nothing.
        ASSERT_EQ(volumesOf(game, "fire00").size(), 1U);
        game.tap(exit);
        game.step(60);
        EXPECT_THAT(volumesOf(game, "fire00"), IsEmpty());
        EXPECT_EQ(global.dayType, DayType::Normal);
    }
}

TEST(Days, OfTwoFingersOnlyTheFirstToLiftHasItsWay) {
    // scenes lists what is built when this control wins; page is where the map rests if nothing is
    // built. NEXT_DAY stays on 5 because the day after the newest is locked.
    struct Control {
        Point at;
        std::vector<SceneId> scenes;
        int page = 5;
    };
    const Control controls[] = {
        {spot::FIGHT, {SceneId::Game}},
        {spot::HANGAR, {SceneId::Upgrade}},
        {spot::LEFT_MODE, {SceneId::Survival}},
        {spot::RIGHT_MODE, {SceneId::Pvp}},
        {spot::PREVIOUS_DAY, {}, 4},
        {spot::NEXT_DAY, {}},
    };
    MapGame game(5);
    // 6 * 6 = 36 pairs, including two fingers on the same control.
    for (const Control& first : controls)
        for (const Control& second : controls) {
            SCOPED_TRACE(testing::Message()
                         << "controls " << &first - controls << ", " << &second - controls);
            game.openOn(5);
            game.down(first.at, 0);
            game.down(second.at, 1);
            game.step();
            game.up(0);
            game.up(1);
            game.step(3);
            // A late tap on the losing control must not get through either, while the winner is
            // still taking effect.
            game.tap(second.at);
            game.step(90);
            EXPECT_EQ(game.scenesBuilt(), first.scenes);
            if (!first.scenes.empty())
                continue;
            expectAtRest(game, first.page);
            // The fight button has to work again afterwards, which shows that no control was left
            // blocked.
            game.tap(spot::FIGHT);
            EXPECT_TRUE(game.stepUntilScene(SceneId::Game));
        }
}

TEST(Days, TheThirdOpeningGivesWayToAnAdOnlyPastTheAdsFirstDay) {
    MapGame game(5);
    game.step(30 * STEPS_PER_SECOND);
    global.oldLevel = 4;
    // The count is high enough, but the ads' first day has not been reached, so the map opens as
    // usual.
    global.adsStepCnt = 10;
    game.openOn(5, 0);
    EXPECT_EQ(game.scene(), SceneId::Days);

    global.adsFirstLevel = 5;
    // Counting from 1, the next opening makes it 2 and the one after that gives way to the ad.
    global.adsStepCnt = 1;
    game.openOn(5);
    game.turnPage(spot::PREVIOUS_DAY); // neither this page nor the duel screen's two count
    root().showScene(SceneId::Pvp);
    EXPECT_EQ(global.adsStepCnt, 2);
    game.openOn(5, 0);
    EXPECT_EQ(game.scene(), SceneId::ADS);
    ASSERT_TRUE(game.stepUntilScene(SceneId::Days));
    expectAtRest(game, 5);
}

TEST(GameModes, EachSideModeLeadsBackToTheCampaignAndToTheHangar) {
    struct Case {
        Point there;
        SceneId scene;
        Point back;
        bool hasWind;
    };
    for (const Case& c : {Case{spot::LEFT_MODE, SceneId::Survival, spot::RIGHT_MODE, false},
                          Case{spot::RIGHT_MODE, SceneId::Pvp, spot::LEFT_MODE, true}}) {
        MapGame game(5, 120);
        game.down(c.there);
        game.move({180, 600}); // a pull is enough
        ASSERT_TRUE(game.stepUntilScene(c.scene));
        game.up();

        game.tap(c.back); // the row has hardly appeared
        game.step(70);
        game.tap(c.there);
        // Neither tap may start a scene change: the first is on the spot that led here, the second
        // on the middle of the row.
        game.tap({180, 600});
        EXPECT_FALSE(root().isChangingScene());
        EXPECT_EQ(game.counter().shownTotal(), 120);
        // A sound can be playing at volume 0, so its presence alone does not mean that wind is
        // heard.
        EXPECT_EQ(std::ranges::any_of(volumesOf(game, "wind00"), [](double volume) { return volume > 0; }),
                  c.hasWind);

        // The finger resting on the hangar button loses to the tap that is lifted first, and
        // lifting it later must not lead to the hangar.
        game.down(spot::HANGAR, 1);
        game.tap(c.back);
        game.up(1);
        ASSERT_TRUE(game.stepUntilScene(SceneId::Days));
        root().showScene(c.scene);
        game.tap(spot::HANGAR);
        game.step(60);
        EXPECT_THAT(game.scenesBuilt(), ElementsAre(c.scene, SceneId::Days, c.scene, SceneId::Upgrade));
    }
}

TEST(Days, ThreeWildFingersNeverLeaveTheMapAskew) {
    const Point targets[] = {spot::PREVIOUS_DAY, spot::NEXT_DAY,   spot::PREVIOUS_DAY, spot::NEXT_DAY,
                             spot::LEFT_MODE,    spot::RIGHT_MODE, spot::FIGHT,        spot::HANGAR};
    // The fixed seed repeats the same gestures on each run, and plain remainders avoid
    // distributions, whose results differ between standard libraries.
    std::mt19937 dice(7);
    MapGame game(2, 50);
    for (int round = 0; round < 150; ++round) {
        // Even rounds lock what comes after day 2; odd rounds have the whole campaign open, so the
        // ring of pages is in play.
        global.levelLim = round % 2 == 0 ? 2 : CAMPAIGN_COMPLETE;
        // With up to 69 frames gone, some rounds start while the opening is still running.
        game.openOn(round % 3, static_cast<int>(dice() % 70));
        for (int action = 0; action < 25; ++action) {
            const int finger = static_cast<int>(dice() % 3);
            switch (dice() % 3) {
            // Half of the rounds use the first four targets, which are day buttons, so their
            // fingers stay on the map. The others may also hit the modes, the fight and the
            // hangar.
            case 0: game.down(targets[dice() % (round % 4 < 2 ? 4 : 8)], finger); break;
            case 1: game.move({static_cast<double>(dice() % 360), 300}, finger); break;
            default: game.up(finger);
            }
            game.step(static_cast<int>(dice() % 12));
        }
        // A finger left down would carry over into the next round and keep the map from settling
        // in this one.
        for (int finger = 0; finger < 3; ++finger)
            game.up(finger);
        game.step(90);
        // A round that went off to another scene has no map left to check.
        if (game.scene() != SceneId::Days || root().isChangingScene())
            continue;
        SCOPED_TRACE(round);
        expectAtRest(game, game.page().level);
        EXPECT_EQ(nodesIn<GameModeBtn>(game.map()).at(0)->parent()->x, 0);
        EXPECT_LE(game.page().level, global.levelLim);
    }
    EXPECT_EQ(global.moneyTotal, 50);
}

} // namespace
} // namespace qv::test
