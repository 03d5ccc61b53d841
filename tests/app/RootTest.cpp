/*
 * Tests how Root changes scenes and what each change does to the saved state, the atlases and the
 * sounds, together with the progress reports. The fixture's factory puts the same simple scene in
 * place of each real one and notes its id, so built is the history of scenes in order. Tests start
 * a change, step the game by frames and compare that history, the timing and the channels that
 * play.
 */
#include "app/Probes.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum SceneId;

struct LaunchingScene : Scene {
    // Counts the call instead of launching. As no launch ends here, the change that waits for it
    // stays open.
    void fau2LevelStart() override { ++launches; }

    int launches = 0;
};

class RootTest : public testing::Test {
protected:
    TestGame startOn(int day) {
        return startGameWith(
            [this](SceneId id) {
                // Noted before an ad can open from within, so the outer scene comes first in the
                // list.
                built.push_back(id);
                // The flag is cleared before the call, because showAds comes back into this
                // factory for its own scene and would otherwise open ads without end.
                if (std::exchange(opensAnAd, false))
                    root().showAds(AdPlacement::Interstitial);
                return make<LaunchingScene>();
            },
            {{"levelLim", day}});
    }

    // Goes into a day and straight back to the map. A failed assertion here leaves only this
    // helper, not the test that called it.
    static void play(Session& game, int day) {
        root().toGameInit(day);
        ASSERT_TRUE(game.stepUntilScene(Game));
        root().showScene(Days);
    }

    std::vector<SceneId> built;
    bool opensAnAd = false;
};

TEST_F(RootTest, ASceneChangeDisposesWipesTheBusAndSaves) {
    static constexpr Event<> PING{"ping"};
    struct Listener : Node {
        void hear() { ++heard; }
        int heard = 0;
    };
    auto game = startOn(3);
    const auto child = game.sceneNode().add<Node>();
    // Outside the scene's tree, so it is not disposed with the scene; only wiping the bus can keep
    // the second PING from it.
    const auto outsider = make<Listener>();
    outsider->subscribe<&Listener::hear>(PING);
    game.sceneNode().send(PING);
    // Changed after the last save, so finding 77 in the store proves that the change of scene
    // wrote it.
    global.moneyTotal = 77;

    root().showScene(Upgrade);
    game.sceneNode().send(PING);
    EXPECT_TRUE(child->isDisposed());
    EXPECT_EQ(outsider->heard, 1);
    EXPECT_EQ(game.stored("moneyTotal"), 77);
    // Half of the 360 x 640 screen: the new scene is centred.
    EXPECT_EQ(game.sceneNode().position(), (Point{180, 320}));
}

TEST_F(RootTest, ARunningChangeIgnoresEveryOther) {
    const std::function<void()> changes[] = {
        [] { root().fadeTo(Upgrade); },
        [] { root().slideTo(Fau2Flight, SlideDirection::Right); },
        [] { root().toGameInit(2); },
        [] { root().toGameInit(20); },
        [] { root().toAnotherGameMode(GameMode::Duel); },
        [] { root().showAds(AdPlacement::Skip); },
    };
    for (const auto& first : changes) {
        auto game = startOn(3);
        // Drops the scene of the start, so that one entry is left for the change itself.
        built.clear();
        first();
        // Read after the first change has begun, since toGameInit may set the level itself; from
        // here on it has to hold.
        const int level = global.level;
        // Tries all six changes in each frame of the running one. The limit of 200 keeps a change
        // that does not end from hanging the test.
        for (int frame = 0; frame < 200 && root().isChangingScene(); ++frame, game.step())
            for (const auto& second : changes)
                second();
        // Time for a change that was wrongly queued to show itself.
        game.step(120);
        EXPECT_THAT(built, SizeIs(1));
        EXPECT_EQ(global.level, level);
        EXPECT_THAT(root().children(), SizeIs(2)) << "only the sounds and the scene remain";
    }
}

TEST_F(RootTest, AnImmediateSwitchEndsARunningChange) {
    auto game = startOn(3);
    root().toGameInit(20);
    game.step(30);
    root().showScene(Upgrade);
    game.step(200);
    // Game is missing: the change under way was dropped before it built its scene.
    EXPECT_THAT(built, ElementsAre(Days, Upgrade));
    EXPECT_FALSE(root().isChangingScene());
}

TEST_F(RootTest, ASceneMayOpenTheNextWhileItIsBuilt) {
    auto game = startOn(3);
    opensAnAd = true;
    root().showScene(Days);
    EXPECT_EQ(game.scene(), ADS);
    // The map that was being built when the ad opened must not stay behind as a third child.
    EXPECT_THAT(root().children(), SizeIs(2));
}

TEST_F(RootTest, TheModesSlideAsTheyLieAndWithoutAWhoosh) {
    auto game = startOn(CAMPAIGN_COMPLETE);
    global.level = LAST_PAGE;
    // From left to right the modes lie as Survival, Campaign, Duel. Going to one on the left moves
    // the old scene right, from 180 to 360; going to one on the right moves it to 0.
    for (const auto& [mode, scene, endX] : {std::tuple{GameMode::Survival, Survival, 360},
                                            {GameMode::Campaign, Days, 0},
                                            {GameMode::Duel, Pvp, 0},
                                            {GameMode::Campaign, Days, 360}}) {
        // Holds the old scene past its removal, so that its last position can still be read.
        const Ref<Node> old = game.sceneNode().shared_from_this();
        root().toAnotherGameMode(mode);
        EXPECT_EQ(framesUntil(game, scene), 30);
        EXPECT_EQ(old->x, endX);
    }
    EXPECT_EQ(global.level, 0);
    EXPECT_EQ(timesStarted(game, "whoosh02"), 0);
}

TEST_F(RootTest, DayEntryReloadsOnlyForOtherEnemies) {
    auto game = startOn(18);
    // Finding the same page after the change shows that the atlas was kept and not loaded again.
    const auto page = Root::assetsGame->texture("healthCircleBomber0_x3").page;
    sounds().startLevels();
    root().toGameInit(19);
    EXPECT_EQ(framesUntil(game, Game), 18 + 36);
    EXPECT_EQ(timesStarted(game, "whoosh02"), 1);
    EXPECT_EQ(Root::assetsGame->texture("healthCircleBomber0_x3").page, page);
    game.step(12);
    // The wind has faded out but its channel still plays, so the list has one entry at 0 and is
    // not empty.
    EXPECT_THAT(volumesOf(game, "wind00"), playsOnceAt(0));

    play(game, 20);
    EXPECT_EQ(global.level, 20);
    EXPECT_NO_THROW(Root::assetsGame->texture("healthCircleBomber4_x3"));
    // The atlas of the earlier enemies has to go when the new one comes.
    EXPECT_THROW(Root::assetsGame->texture("healthCircleBomber0_x3"), AssetError);
}

TEST_F(RootTest, TheFinalDayLaunchesUnlessItWasJustLost) {
    for (const int loadedDay : {5, 98}) {
        auto game = startOn(loadedDay);
        root().toGameInit(FINAL_DAY);
        game.step(200);
        EXPECT_EQ(game.sceneNode<LaunchingScene>().launches, 1);
        // Even after 200 frames the change waits for the launch to finish; showScene below breaks
        // it off.
        EXPECT_TRUE(root().isChangingScene());

        root().showScene(Days);
        // Marks the day as just lost, so the second entry is an ordinary one of 18 + 36 = 54
        // frames.
        global.dayType = DayType::Nuclear;
        root().toGameInit(FINAL_DAY);
        EXPECT_EQ(framesUntil(game, Game), 18 + 36);
        EXPECT_EQ(timesStarted(game, "whoosh02"), 0);
    }
}

// One game goes through all rows, so a loop from the day before has to stop where it is not
// needed, as on day 78. The repeated day 69 checks that a loop already running is not started
// twice.
TEST_F(RootTest, TheEngineLoopsRunOnEveryDayThatNeedsThem) {
    auto game = startOn(70);
    for (const auto& [day, boosters, jets, heavies] : {std::array{73, 0, 1, 0},
                                                       {74, 0, 1, 0},
                                                       {75, 0, 1, 1},
                                                       {78, 0, 0, 1},
                                                       {69, 1, 1, 0},
                                                       {69, 1, 1, 0}}) {
        global.jetsNum = boosters;
        play(game, day);
        EXPECT_THAT(volumesOf(game, "engine03"), SizeIs(jets)) << "day " << day;
        EXPECT_THAT(volumesOf(game, "engine04"), SizeIs(heavies)) << "day " << day;
    }
}

TEST(ProgressionReports, SendTheLastOnePreparedOnceIfTheClientIsUp) {
    using enum ProgressionStatus;
    const auto reportADay = [](const BuildSettings& settings) {
        RecordingAnalytics analytics;
        ProgressionReports reports(analytics, settings);
        // Nothing is prepared yet, so this must send nothing.
        reports.send();
        reports.prepare(Start, 0, FailReason::None, 0);
        reports.send();
        reports.prepare(Complete, 7, FailReason::None, 60000);
        // Replaces the report prepared just before, whose 60000 ms are never sent.
        reports.prepare(Fail, 7, FailReason::DestroyedByRocket, 65500);
        reports.send();
        reports.send();
        reports.prepare(Complete, 42, FailReason::None, 1499);
        reports.send();
        return analytics.events.entries();
    };
    // Days are written with two digits and times in rounded seconds: 65500 ms gives 66 and 1499
    // gives 1.
    EXPECT_THAT(reportADay({"key", "secret"}),
                ElementsAre(ProgressionEvent{Start, {"00"}},
                            ProgressionEvent{Fail, {"07", "_destroyedByRocket"}, 66},
                            ProgressionEvent{Complete, {"42"}, 1}));
    EXPECT_THAT(reportADay({}), IsEmpty());
}

} // namespace
} // namespace qv::test
