/*
 * Opens the dialogs that cover a battle or the settings menu and checks what accepting and
 * declining lead to. DialogGame builds empty scenes, adds a Host to the battle scene and opens a
 * Continue on it. The dialog answers through the globals, by changing scene, or by sending
 * HAND_OVER_ASKED, which Host counts. Buttons take time to appear and dialogs time to close, so
 * taps follow open, and CLOSING_FRAMES are run before looking for what is left.
 */
#include "menus/MapGame.h"
#include "menus/dialog/Continue.h"
#include "menus/settings/SubMenu.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

constexpr int OFFER_FRAMES = 170; // until an offer's second button is there
constexpr int RATING_FRAMES = 45;
constexpr int CLOSING_FRAMES = 46;
constexpr double STARS_Y = 235; // on the normal screen
const std::string STORE_LINK = "store://quorvane";

// Stands in for the battle.
class Host : public Node {
public:
    Host() { listen<&Host::count>(*this, HAND_OVER_ASKED); }

    int handOvers = 0;

private:
    void count() { ++handOvers; }
};

// Every scene is empty. 300 are on offer, and 100 guaranteed.
class DialogGame : public TestGame {
public:
    explicit DialogGame(const StoreRecord& values = {})
        : TestGame({.record = recordWith(values),
                    .scenes = [](SceneId) { return make<Scene>(); },
                    .prepare =
                        [](HeadlessPlatform& device) { device.platform.settings.storeLink = STORE_LINK; }}) {
        // The battle scene has to be showing before the host is added, since sceneNode is the
        // scene on show.
        root().showScene(SceneId::Game);
        host = sceneNode().add<Host>();
        // Set before a dialog opens, because its figures are taken from these globals.
        global.moneyIncome = 300;
        global.moneyIncomeGuaranteed = 100;
        global.rewardK = 3;
    }

    void open(DialogType type, Color color = WHITE) {
        host->add<Continue>(type, color);
        step(type == DialogType::Rating ? RATING_FRAMES : OFFER_FRAMES);
    }

    template <typename T>
    T& find(int index = 0) const {
        // A missing node makes at throw, so a test stops there instead of going on with a bad
        // reference.
        return *nodesIn<T>(*host).at(index);
    }
    template <typename T>
    bool has() const {
        return !nodesIn<T>(*host).empty();
    }
    bool shows(const std::string& texture) const { return !picturesIn(*host, texture).empty(); }

    void accept() { tap(find<ContinueBtn0>()); }
    void decline() { tap(find<ContinueBtn1>()); }
    // Star n is centred at x = 30 + 50 * n, which puts star 3 at 180, the middle of the screen. A
    // count of 0 taps at 30, to the left of the first star.
    void giveStars(int count) { tap({30.0 + 50 * count, STARS_Y}); }
    const std::vector<std::string>& linksOpened() { return platform().links.opened.entries(); }

    Ref<Host> host;
};

TEST(Dialog, EachOfferShowsItsButtonsAndLeadsToItsAd) {
    using enum DialogType;
    struct Case {
        DialogType type;
        bool isUpdateComplete;
        // Numbers in the texture names of the title and the two buttons.
        int title, main, second;
        bool hasBadge;
        std::vector<int> figures;
        AdPlacement placement;
    };
    // The last two rows repeat earlier types with isUpdateComplete set: badge and figures are
    // gone, and ReviveWithoutFigure leads to the ad for Skip instead of Revive.
    const Case cases[] = {
        {OfflineEarnings, false, 0, 2, 5, true, {300, 100}, AdPlacement::OfflineEarnings},
        {Victory, false, 1, 2, 5, true, {300, 100}, AdPlacement::Victory},
        {Revive, false, 2, 0, 5, true, {300, 100}, AdPlacement::Revive},
        {Skip, false, 2, 1, 5, true, {300, 100}, AdPlacement::Skip},
        {ReviveWithoutFigure, false, 2, 3, 5, false, {100}, AdPlacement::Revive},
        {SkipOrDecline, false, 2, 1, 6, true, {300}, AdPlacement::Skip},
        {MoreCash, false, 6, 2, 6, false, {300}, AdPlacement::GetMoreCash},
        {Revive, true, 2, 3, 6, false, {}, AdPlacement::Revive},
        {ReviveWithoutFigure, true, 2, 4, 6, false, {}, AdPlacement::Skip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        DialogGame game({{"isUpdateComplete", c.isUpdateComplete}});
        game.open(c.type);
        EXPECT_TRUE(game.shows("continueTxt" + std::to_string(c.title) + "_x3"));
        EXPECT_TRUE(game.shows("continueBtn" + std::to_string(c.main) + "_x3"));
        EXPECT_TRUE(game.shows("continueBtn" + std::to_string(c.second) + "_x3"));
        EXPECT_EQ(game.shows("continueLabelx30_x3"), c.hasBadge);
        std::vector<int> figures;
        for (const DigitStrip* figure : nodesIn<DigitStrip>(*game.host))
            figures.push_back(figure->num());
        EXPECT_EQ(figures, c.figures);

        // A finger that already rests on the other button comes too late.
        game.down(game.find<ContinueBtn1>().localToGlobal({}), 1);
        game.accept();
        game.up(1);
        ASSERT_TRUE(game.stepUntilScene(SceneId::ADS));
        EXPECT_EQ(global.adsType, c.placement);
        // Going to the ad leaves the full income in place; it is declining that cuts it to the
        // guaranteed part.
        EXPECT_EQ(global.moneyIncome, 300);
        EXPECT_EQ(game.host->handOvers, 0);
    }
}

TEST(Dialog, ADeclinedOfferPaysTheGuaranteedMoneyAndMovesOn) {
    using enum DialogType;
    struct Case {
        DialogType type;
        DayType ground;
        int income;
        int handOvers;
        SceneId scene;
    };
    // Declining either hands over to the host or goes to the map. MoreCash does neither: it pays
    // nothing and the battle scene stays.
    const Case cases[] = {
        {OfflineEarnings, DayType::Normal, 100, 0, SceneId::Days},
        {Victory, DayType::Burning, 100, 1, SceneId::Game},
        {Revive, DayType::Normal, 100, 1, SceneId::Game},
        {Skip, DayType::Burning, 100, 0, SceneId::Days},
        {ReviveWithoutFigure, DayType::Nuclear, 100, 0, SceneId::Days},
        {SkipOrDecline, DayType::Normal, 100, 1, SceneId::Game},
        {MoreCash, DayType::Normal, 0, 0, SceneId::Game},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        DialogGame game;
        global.dayType = c.ground;
        game.open(c.type);
        game.decline();
        game.step(CLOSING_FRAMES);
        EXPECT_EQ(global.moneyIncome, c.income);
        EXPECT_EQ(game.host->handOvers, c.handOvers);
        EXPECT_EQ(game.scene(), c.scene);
        if (c.scene == SceneId::Game) {
            // A dialog that has handed over is still there after the closing frames, while
            // MoreCash has removed itself.
            EXPECT_EQ(game.has<Continue>(), c.type != MoreCash);
        }
    }
}

TEST(Dialog, AnOffersSecondButtonKeepsThePlayerWaitingAndThenLeavesTheBattle) {
    auto game = startGame({{"levelLim", 3}});
    root().showScene(SceneId::Game);
    const Ref<Continue> dialog = game.sceneNode().add<Continue>(DialogType::Revive);
    // After 150 frames the button is there but still ignores a tap; 10 frames later it takes one.
    // OFFER_FRAMES waits longer than both.
    game.step(150);
    const Node& second = *nodesIn<ContinueBtn1>(*dialog).at(0);
    game.tap(second);
    EXPECT_FALSE(root().isChangingScene());
    game.step(10);
    game.tap(second);
    EXPECT_TRUE(game.stepUntilScene(SceneId::Days, 60));
}

TEST(Dialog, AFigureOfMoreThanFiveDigitsIsShownAs99999) {
    DialogGame game;
    global.moneyIncome = 1234567;
    // 100000 is the smallest number with six digits, so it tests the limit from just above.
    global.moneyIncomeGuaranteed = 100000;
    game.open(DialogType::Victory);
    EXPECT_EQ(game.find<DigitStrip>(0).num(), 99999);
    EXPECT_EQ(game.find<DigitStrip>(1).num(), 99999);
    // The limit applies to what is shown; the amount itself is untouched.
    EXPECT_EQ(global.moneyIncome, 1234567);
}

TEST(Dialog, WithBlackTextItLeavesTheSceneBehindTouchable) {
    DialogGame game;
    game.open(DialogType::Victory, BLACK);
    // Nothing under the host catches a touch at the centre, so it can reach the scene behind.
    EXPECT_EQ(game.host->hitTest({0, 0}), nullptr);
    EXPECT_TRUE(game.shows("continueBtnIcon1_x3"));
    EXPECT_TRUE(game.shows("continueLabelx31_x3"));
}

TEST(RatingDialog, StoresTheStarsAndThanksAGoodRating) {
    // Three stars are the fewest that set adsLastTime, and five are needed to open the store.
    for (const int stars : {2, 3, 5}) {
        DialogGame game;
        game.open(DialogType::Rating);
        game.giveStars(stars);
        game.accept();
        EXPECT_EQ(game.stored("rateID"), stars);
        EXPECT_EQ(global.adsLastTime > 0, stars >= 3);
        // The vector holds as many copies of the link as the comparison yields: one for five
        // stars, none otherwise.
        EXPECT_EQ(game.linksOpened(), std::vector<std::string>(stars == 5, STORE_LINK));
        EXPECT_EQ(game.host->handOvers, 1);
    }
}

TEST(RatingDialog, TheRateButtonWorksOnlyWhileAStarIsLit) {
    DialogGame game({{"rateID", 3}});
    game.open(DialogType::Rating);
    // The earlier rating of 3 lights its stars at once, so the button works from the start.
    EXPECT_TRUE(game.find<ContinueBtn0>().touchable);

    // The stars are still fading in, which must not light them again.
    game.down({180, STARS_Y});
    // Sliding from the third star to x = 60, left of the first star's centre at 80, puts them all
    // out.
    game.move({60, STARS_Y});
    game.up();
    game.step(60);
    for (const Image* fill : picturesIn(*game.host, "continueStar1_x3"))
        EXPECT_EQ(fill->alpha, 0);
    game.accept();
    EXPECT_EQ(game.host->handOvers, 0);
}

TEST(RatingDialog, PostponingKeepsAnEarlierRating) {
    // With no rating so far, postponing stores 0; an earlier 4 is kept, and the star tapped before
    // declining is dropped.
    for (const auto& [before, after] : {std::pair{-1, 0}, {4, 4}}) {
        DialogGame game({{"rateID", before}, {"levelLim", 7}});
        game.open(DialogType::Rating);
        game.giveStars(1);
        game.decline();
        EXPECT_EQ(global.rateID, after);
        // Ten days after the newest open one: 7 + 10 = 17.
        EXPECT_EQ(global.nextRateLevel, 17);
    }
}

class Settings : public testing::Test {
protected:
    static constexpr Point SOUND_SWITCH{180, 487};
    static constexpr Point RATE_BUTTON{180, 406};

    // No frame is run here, so each test has to wait for the menu to bounce in before it can use
    // it.
    Settings() { game.host->add<SubMenu>()->y = 200; }

    DialogGame game;
};

TEST_F(Settings, TheSoundSwitchWorksOnceItHasBouncedInAndIsSavedAtOnce) {
    game.step(20);
    game.tap(SOUND_SWITCH);
    EXPECT_FALSE(global.isSoundOff);

    // This press begins as early as the tap just ignored, but the finger lifts 20 frames later,
    // when the switch is ready, and so it counts.
    game.down(SOUND_SWITCH);
    game.step(20);
    game.up();
    // Each pass checks the effect of the previous press and then taps again: first off, then on.
    for (const bool isOff : {true, false}) {
        game.step(40);
        EXPECT_EQ(game.stored<bool>("isSoundOff"), isOff);
        EXPECT_NEAR(game.platform().audio.masterVolume(), isOff ? 0 : 0.7, 1e-6);
        EXPECT_NEAR(picturesIn(*game.host, "levelSubMenuVolumeCrossBtn_x3").at(0)->scaleX, !isOff, 0.01);
        game.tap(SOUND_SWITCH);
    }
}

TEST_F(Settings, TheRatingDialogCoversTheMenuAndOnlyFiveStarsCloseBoth) {
    game.step(40);
    // With 0 stars the dialog is declined, because there is nothing to accept.
    for (const int stars : {0, 4, 5}) {
        game.tap(RATE_BUTTON);
        game.step(RATING_FRAMES);
        // The switch lies under the dialog, so this tap must not reach it.
        game.tap(SOUND_SWITCH);
        EXPECT_FALSE(global.isSoundOff);
        game.giveStars(stars);
        stars == 0 ? game.decline() : game.accept();
        game.step(CLOSING_FRAMES);
        EXPECT_EQ(global.rateID, stars);
        EXPECT_FALSE(game.has<Continue>());
        EXPECT_EQ(game.has<SubMenu>(), stars != 5);
    }
    EXPECT_THAT(game.linksOpened(), ElementsAre(STORE_LINK));
    // Over the settings menu even an accepted rating asks for no hand-over, unlike one given in
    // the battle.
    EXPECT_EQ(game.host->handOvers, 0);
}

} // namespace
} // namespace qv::test
