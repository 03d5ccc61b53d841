/*
 * Follows the last campaign day from the launch on the map to the page that closes the game, and
 * pins the frame at which each stage begins. Three tests isolate the launch card, the flight scene
 * and the closing movie; two play a whole session, where launchFromTheMap leads into a battle
 * fought by a simulated player. Waits within a test are chained: each is counted from the end of
 * the one before, so successive figures are intervals and not times from the start.
 */
#include "menus/MapGame.h"
#include "menus/finalday/Fau2Level.h"
#include "menus/finalday/Fau2LevelSmoke.h"
#include "menus/finalday/Fau2Rocket.h"
#include "menus/finalday/FinMoviePart0.h"
#include "playtest/Battle.h"
#include "support/QuietBattle.h"

namespace qv::test {
namespace {

using namespace testing;

constexpr int PATIENCE = 2000; // frames

// How long it takes to come true; -1 if it never does.
int framesUntilTrue(Session& game, const std::function<bool()>& isReached) {
    const std::int64_t start = game.frame();
    return game.stepUntil(isReached, PATIENCE) ? static_cast<int>(game.frame() - start) : -1;
}

TEST(FinalDay, TheLaunchKeepsItsTimetable) {
    MapGame game(FINAL_DAY);
    auto& card = onlyIn<Fau2Level>(game.page());
    const Node& rocket = onlyIn<Fau2LevelRocket>(card);
    const Point rest = card.position();
    const double padY = rocket.y;

    game.map().fau2LevelStart();
    // Intervals add up: the sound comes at frame 15, the card first moves at 22, and the rocket
    // rises at 136.
    EXPECT_EQ(framesUntilTrue(game, [&] { return timesStarted(game, "fau2Start00") == 1; }), 15);
    EXPECT_EQ(framesUntilTrue(game, [&] { return card.position() != rest; }), 7);
    EXPECT_EQ(framesUntilTrue(game, [&] { return rocket.y < padY; }), 114);
    EXPECT_NEAR(card.y, rest.y, 2);
    EXPECT_NEAR(nodesIn<Fau2LevelSmoke>(card).size(), 2 * 28, 2);
    EXPECT_NEAR(framesUntil(game, SceneId::Fau2Flight), 219 + 48, 1);
}

TEST(FinalDay, TheRocketBurnsOutAndShedsItsBodyBeforeTheBattle) {
    MapGame game(FINAL_DAY);
    root().showScene(SceneId::Fau2Flight);
    auto& rocket = onlyIn<Fau2Rocket>(game.sceneNode());
    const Node& flame = onlyIn<Fau2JetStream>(rocket);
    // The body is found by its place as first child, so a change in the rocket's drawing order
    // would make this watch another node.
    const Node& body = *rocket.children().front();

    EXPECT_EQ(timesStarted(game, "fau2Flight00"), 1);
    EXPECT_EQ(framesUntilTrue(game, [&] { return flame.alpha < 1; }), 121);
    EXPECT_EQ(framesUntilTrue(game, [&] { return body.y > 0; }), 30);
    EXPECT_NEAR(framesUntil(game, SceneId::Game), 89 + 51, 1);
}

struct Sky : QuietBattle {
    Sky() { listen<&Sky::scroll>(*this, MC_MOVED); }
    // Keeps the highest speed only, so the scroll may slow down again before it is read; a shift
    // of 3 and 4 counts as 5.
    void scroll(const MCMovedData& shift) { topSpeed = std::max(topSpeed, std::hypot(shift.x, shift.y)); }
    // Sets and does not flip, so a repeated call cannot hide the first one.
    void toggleIsEndOfCloudsShuffle() override { isClearing = true; }

    double topSpeed = 0;
    bool isClearing = false;
};

TEST(FinalDay, TheMovieWaitsToBeShownAndThenKeepsItsTimetable) {
    auto game = startEmptyGame({{"levelLim", FINAL_DAY}});
    root().showScene(SceneId::Game);
    const Ref<Sky> sky = game.sceneNode().add<Sky>();
    const Ref<FinMoviePart0> movie = make<FinMoviePart0>();
    const Node& pigeon = *nodesIn<Pigeon>(*movie).front();
    const Node& tower = *pigeon.parent();
    // Relative to the tower, so the tower's own movement does not count as the pigeon leaving its
    // perch.
    const Point perch = pigeon.position();
    const Point towerStart = tower.position();
    // Without a parent the movie must let frames pass silently. After addChild no frame is
    // stepped, so joining the scene has to start the sound by itself.
    game.step(30);
    EXPECT_EQ(timesStarted(game, "finMovie00"), 0);

    sky->addChild(movie);
    EXPECT_EQ(timesStarted(game, "finMovie00"), 1);
    EXPECT_EQ(framesUntilTrue(game, [&] { return tower.position() != towerStart; }), 202);
    EXPECT_NEAR(sky->topSpeed, 63, 0.1);
    EXPECT_EQ(framesUntilTrue(game, [&] { return sky->isClearing; }), 9);
    EXPECT_EQ(framesUntilTrue(game, [&] { return pigeon.position() != perch; }), 86);
    EXPECT_NEAR(framesUntil(game, SceneId::Days), 54 + 48, 1);
}

// The assertions end only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
// well.
void launchFromTheMap(Session& game) {
    game.step(MapGame::OPENING_FRAMES);
    game.tap(*game.sceneNode<Days>().currentDay->playBtn);
    ASSERT_TRUE(game.stepUntilScene(SceneId::Fau2Flight));
    ASSERT_TRUE(game.stepUntilScene(SceneId::Game));
}

TEST(FinalDay, AWinLeadsThroughTheWholeEndingToTheFirstPage) {
    for (const ScreenSize screen : {NORMAL_SCREEN, LONG_SCREEN, WIDE_SCREEN}) {
        SCOPED_TRACE(screen.height);
        auto game =
            startGame({{"levelLim", FINAL_DAY}, {"MCType", 3}, {"MCRocketsCount", 10}}, {.screen = screen});
        ASSERT_NO_FATAL_FAILURE(launchFromTheMap(game));
        playBattle(game, playtest::Player::Autopilot);
        ASSERT_EQ(game.scene(), SceneId::Days);
        ASSERT_EQ(global.level, LAST_PAGE);
        EXPECT_EQ(timesStarted(game, "finMovie00"), 1);
        EXPECT_EQ(game.stored("levelLim"), CAMPAIGN_COMPLETE);
        // Copied because leaving the ending banks the income and resets it to 0. The opening
        // record names no money, so the stored total must equal this exactly.
        const int income = global.moneyIncome;
        EXPECT_GT(income, 0);

        ASSERT_TRUE(game.stepUntil([&] { return !volumesOf(game, "about00").empty(); }, PATIENCE));
        game.tap(spot::FIGHT);
        game.step(120);
        EXPECT_EQ(game.sceneNode<Days>().currentDay->level, 0);
        EXPECT_EQ(global.moneyIncome, 0);
        EXPECT_EQ(game.stored("moneyTotal"), income);
    }
}

TEST(FinalDay, ALossShowsTheRedMushroomAndTheRetrySkipsTheLaunch) {
    auto game = startGame({{"levelLim", FINAL_DAY}});
    ASSERT_NO_FATAL_FAILURE(launchFromTheMap(game));
    playBattle(game, playtest::Player::Idle);
    ASSERT_EQ(game.scene(), SceneId::Days);
    EXPECT_THAT(picturesIn(game.sceneNode(), "mushroomTopRed_x3", *Root::assetsGame), SizeIs(1));
    EXPECT_THAT(nodesIn<Fau2Level>(game.sceneNode()), IsEmpty());

    game.step(MapGame::OPENING_FRAMES);
    game.tap(spot::FIGHT);
    EXPECT_TRUE(game.stepUntilScene(SceneId::Game, STEPS_PER_SECOND));
}

} // namespace
} // namespace qv::test
