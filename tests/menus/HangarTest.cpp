/*
 * Buys, scrolls and taps its way through the hangar and checks that the nodes on screen, the
 * global values and the stored record agree. HangarGame opens the scene over a prepared record and
 * offers taps that wait for the scroll to end, because a transition under way swallows further
 * taps. Prices, positions and pull distances are exact figures; the models' cards lie 180 units
 * apart, so a strip at -360 shows model 2.
 */
#include "menus/MapGame.h"
#include "menus/hangar/Upgrade.h"
#include "menus/hangar/UpgradeItem.h"

namespace qv::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// On the normal screen of 360 x 640.
constexpr Point LEFT_CARD{20, 184};
constexpr Point CENTRE_CARD{180, 184};
constexpr Point RIGHT_CARD{340, 184};
constexpr Point BUY{180, 321};
constexpr Point CONTINUE{180, 600};
constexpr std::array<Point, 4> CELLS{{{112, 380}, {248, 380}, {112, 489}, {248, 489}}};

constexpr int FADE_IN_FRAMES = 48;
constexpr int SCROLL_FRAMES = 30;

class HangarGame : public TestGame {
public:
    explicit HangarGame(StoreRecord values = {}, int frames = FADE_IN_FRAMES)
        : TestGame({.record = onTheMap(std::move(values))}) {
        reopen(frames);
    }

    // Opens the scene anew, so references to the former hangar's nodes must be fetched again.
    // Sounds are forgotten after that, leaving only those that follow.
    void reopen(int frames = FADE_IN_FRAMES) {
        root().showScene(SceneId::Upgrade);
        platform().audio.forgetStarted();
        step(frames);
    }

    void tapAndSettle(Point at) {
        tap(at);
        step(SCROLL_FRAMES);
    }

    Upgrade& hangar() const { return sceneNode<Upgrade>(); }
    // Ids follow drawing order and match CELLS: 0 machine guns, 1 rate of fire, 2 rockets, 3 jets.
    UpgradeItem& cell(int id) const { return *nodesIn<UpgradeItem>(hangar()).at(id); }
    GetMCBtn& buyButton() const { return *nodesIn<GetMCBtn>(hangar()).at(0); }
    double stripX() const { return nodesIn<UpgradeMC>(hangar()).at(0)->parent()->x; }
    int writes() { return platform().store.writes; }

    // A list and not a single id, so a test also notices no filled card or two at once.
    std::vector<int> filledCards() const {
        std::vector<int> filled;
        for (int id = 0; const UpgradeMC* card : nodesIn<UpgradeMC>(hangar())) {
            if (card->isCurrent())
                filled.push_back(id);
            ++id;
        }
        return filled;
    }

    // Of the loadout's icons that have grown in.
    std::vector<double> xOf(std::string_view icon) const {
        std::vector<double> xs;
        for (const Image* image : picturesIn(hangar(), icon))
            if (image->scaleX > 0.99)
                xs.push_back(image->x);
        return xs;
    }

private:
    static StoreRecord onTheMap(StoreRecord values) {
        // Placed in front, so that a test's own levelLim follows it; the opening test with 8 and 9
        // relies on the later entry winning.
        values.insert(values.begin(), {"levelLim", 5});
        return recordWith(values);
    }
};

// A tap with one coin too few changes nothing; with the exact price, one write holds payment and goods.
void expectSale(HangarGame& game, Point button, int price, std::string_view key, int owned) {
    SCOPED_TRACE(testing::Message() << key << " for " << price);
    const auto before = game.stored(key);
    global.moneyTotal = price - 1;
    game.tap(button);
    EXPECT_EQ(game.stored("moneyTotal"), price - 1);
    EXPECT_EQ(game.stored(key), before);

    global.moneyTotal = price;
    // Counted after the money is set, so only the sale's own write is seen. With two writes, a
    // quit between them could keep the payment without the goods.
    const int writes = game.writes();
    game.tap(button);
    EXPECT_EQ(game.writes(), writes + 1);
    EXPECT_EQ(game.stored("moneyTotal"), 0);
    EXPECT_EQ(game.stored(key), owned);
}

TEST(Hangar, SellsEveryUpgradeToItsMaximumAndRefusesOneCoinShort) {
    struct Line {
        std::string_view key;
        // The stored value and the shown number before the first sale. They can differ: rate of
        // fire goes from 0 to 20 in the record, but from 5 to 25 on its cell.
        int level;
        int number;
        std::vector<int> prices;
    };
    const std::array<Line, 4> lines{{
        {"MCMachineGunCount", 1, 1, {2000, 8000, 20000}},
        {"machineGunRateOfFireInc", 0, 5, {20,   40,   80,   200,  300,  400,  500,  800,  900,  1000,
                                           1200, 1300, 1500, 2000, 2500, 3000, 4000, 5000, 6000, 8000}},
        {"MCRocketsCount", 0, 0, {400, 700, 1000, 1500, 2500, 3000, 4000, 5000, 6000, 7000}},
        {"jetsNum", 0, 0, {10000, 20000}},
    }};
    HangarGame game;
    for (int id = 0; id < 4; ++id) {
        Line line = lines[id];
        for (const int price : line.prices) {
            EXPECT_EQ(game.cell(id).shownPrice(), price);
            expectSale(game, CELLS[id], price, line.key, ++line.level);
            EXPECT_EQ(game.cell(id).shownNumber(), ++line.number);
            // Jets come last in the table, so the limit holds at 900 through the other sales and
            // the first jet, and doubles with the second.
            EXPECT_EQ(global.jetCntLim, global.jetsNum == 2 ? 1800 : 900);
        }
    }
    EXPECT_EQ(global.machineGunRateOfFire, 5);
    EXPECT_EQ(game.stored("jetCntLim"), 1800);
    EXPECT_EQ(picturesIn(game.hangar(), "UI_ugradeLabel3_30Sec_x3").size(), 1U);

    // Sold out, at once and on the next visit.
    global.moneyTotal = 50000;
    for (int visit = 0; visit < 2; ++visit, game.reopen()) {
        // On the first pass this drops the sounds of the sales above, which would otherwise be
        // counted here.
        game.platform().audio.forgetStarted();
        for (const Point cell : CELLS)
            game.tapAndSettle(cell);
        EXPECT_EQ(global.moneyTotal, 50000);
        EXPECT_EQ(timesStarted(game, "levels05"), 0);
        for (const Image* plus : picturesIn(game.hangar(), "UI_addBtn_x3"))
            EXPECT_LT(plus->parent()->scaleX, 0.01);
    }
}

TEST(Hangar, SellsEachModelButTheLockedOne) {
    HangarGame game;
    for (int model = 1; const int price : {400, 4000, 10000}) {
        game.tapAndSettle(RIGHT_CARD);
        EXPECT_EQ(game.buyButton().shownPrice(), price);
        // Looking at an unowned model leaves the fill on the owned one; only the sale moves it.
        EXPECT_THAT(game.filledCards(), ElementsAre(model - 1));
        expectSale(game, BUY, price, "MCType", model);
        game.step(SCROLL_FRAMES);
        EXPECT_THAT(game.filledCards(), ElementsAre(model++));
        EXPECT_EQ(game.buyButton().scaleX, 0);
    }

    // More than the prices above, so only the lock can be what refuses the sale.
    global.moneyTotal = 999999;
    game.tapAndSettle(RIGHT_CARD);
    EXPECT_EQ(picturesIn(game.hangar(), "UI_lockedIcon_x3").at(0)->alpha, 1);
    game.tap(BUY);
    game.tap(game.buyButton());
    game.tapAndSettle(RIGHT_CARD);
    EXPECT_EQ(game.hangar().currentMCID(), 4);
    EXPECT_EQ(global.MCType, 3);
    EXPECT_EQ(global.moneyTotal, 999999);
}

TEST(Hangar, AModelCanBeSkippedAndTheShrunkenGridLeadsBackToTheOwnedOne) {
    HangarGame game({{"moneyTotal", 5000}});
    game.tapAndSettle(RIGHT_CARD);
    game.tapAndSettle(RIGHT_CARD);
    game.tapAndSettle(BUY);
    EXPECT_EQ(global.MCType, 2);

    // Model 1 was skipped, yet it ranks below the owned model 2 and so counts as owned: filled,
    // and with no price button.
    game.tapAndSettle(LEFT_CARD);
    EXPECT_THAT(game.filledCards(), ElementsAre(1));
    EXPECT_EQ(game.buyButton().scaleX, 0);

    for (int i = 0; i < 3; ++i)
        game.tapAndSettle(RIGHT_CARD);
    // This first tap only scrolls home from model 4 and leaves the 1000 coins alone; the second
    // finds the grid in use again and pays 20.
    game.tapAndSettle(CELLS[1]);
    EXPECT_EQ(game.hangar().currentMCID(), 2);
    EXPECT_EQ(game.stripX(), -360);
    EXPECT_EQ(nodesIn<ModelSpecs>(game.hangar()).at(0)->x, 0);
    EXPECT_EQ(global.moneyTotal, 1000);

    game.tap(CELLS[1]);
    EXPECT_EQ(global.moneyTotal, 980);
}

TEST(Hangar, ACardIsPulledOnlyTowardTheCentreAndChosenPastSixtyPixels) {
    for (const auto& [card, toward] : {std::pair{LEFT_CARD, 1.0}, {RIGHT_CARD, -1.0}}) {
        HangarGame game({{"MCType", 1}});
        // Gives the strip's travel from its start at -180, positive toward the centre for either
        // side.
        const auto pullBy = [&game, card = card, toward = toward](double dx) {
            game.move(card + Point{dx * toward, 0});
            game.step();
            return (game.stripX() + 180) * toward;
        };
        game.tap(CENTRE_CARD);
        EXPECT_EQ(timesStarted(game, "levels05"), 0);

        game.down(card);
        // Pulling the wrong way moves the anchor, not the strip, so from -10 to 50 makes 60. That
        // is not yet past the limit, while 51 makes 61 and picks the neighbour.
        EXPECT_EQ(pullBy(-10), 0);
        EXPECT_EQ(pullBy(50), 60);
        EXPECT_EQ(game.hangar().currentMCID(), 1);
        pullBy(51);
        EXPECT_EQ(game.hangar().currentMCID(), 1 - toward);
        game.step(23);
        // One pull is worth one card at most: 210 from the anchor still gives 180.
        EXPECT_EQ(pullBy(200), 180);

        game.up();
        game.step(SCROLL_FRAMES);
        EXPECT_EQ(game.hangar().currentMCID(), 1 - toward);
        EXPECT_EQ(timesStarted(game, "levels06"), 1);
    }
}

TEST(Hangar, OpensByCountingInTheIncomeAndLaterOnOffersTheSecondModel) {
    for (const auto& [levelLim, model, shown] : {std::tuple{8, 0, 0}, {9, 0, 1}, {9, 2, 2}}) {
        HangarGame game({{"levelLim", levelLim}, {"MCType", model}, {"moneyTotal", 100}}, 0);
        global.moneyIncome = 33;
        // A tap during the opening must not buy: the upgrade costs 20, which the 100 coins would
        // cover.
        game.tap(CELLS[1]);
        game.step(21);
        EXPECT_EQ(global.moneyTotal, 100);
        game.step();
        EXPECT_EQ(game.stored("moneyTotal"), 133);
        game.step(FADE_IN_FRAMES + SCROLL_FRAMES);
        EXPECT_EQ(game.stripX(), -180 * shown);
    }
}

TEST(Hangar, TheBuyButtonGrowsInOpaqueUnlessNothingIsLeftToSell) {
    // With model 3 owned only the locked card is left, so the button still grows but stays
    // transparent.
    for (const auto& [model, alpha] : {std::pair{0, 1}, {3, 0}}) {
        HangarGame game({{"MCType", model}});
        game.tap(RIGHT_CARD);
        game.step(3);
        EXPECT_GT(game.buyButton().scaleX, 0);
        EXPECT_EQ(game.buyButton().alpha, alpha);
    }
}

TEST(Hangar, TheLoadoutMakesRoomForWhatIsBought) {
    HangarGame game({{"moneyTotal", 99999}, {"MCRocketsCount", 3}, {"jetsNum", 1}});
    const auto expectAt = [&](std::string_view icon, const std::vector<double>& xs) {
        EXPECT_THAT(game.xOf(icon), Pointwise(DoubleNear(0.01), xs)) << icon;
    };
    expectAt("UI_bullet_x3", {0});
    expectAt("UI_rocket_x3", {-30, -20, 20});
    expectAt("UI_jetEngine_x3", {0});
    // One gun, two rockets and one jet cost 2000 + 1500 + 2500 + 20000 coins, well within the
    // purse.
    for (const int id : {0, 2, 2, 3})
        game.tapAndSettle(CELLS[id]);
    expectAt("UI_bullet_x3", {-7, 7});
    expectAt("UI_rocket_x3", {-45, -10, 0, 10, 45});
    expectAt("UI_jetEngine_x3", {-30, 30});
}

TEST(Hangar, ASecondTapOrFingerStartsNoSecondTransition) {
    for (const Point second : {LEFT_CARD, RIGHT_CARD, BUY, CELLS[3], CONTINUE}) {
        HangarGame game({{"moneyTotal", 99999}});
        game.tapAndSettle(RIGHT_CARD);
        game.down(second + Point{1, 1}, 1);
        game.step();
        // The strip stands at -180 here. The finger that taps first wins: right leads to -360,
        // left to 0, and whatever the other finger presses is dropped, be it a sale or Continue.
        game.tap(second == RIGHT_CARD ? LEFT_CARD : RIGHT_CARD);
        game.up(1);
        game.tap(second);
        game.step(2 * SCROLL_FRAMES);
        ASSERT_EQ(game.scene(), SceneId::Upgrade);
        EXPECT_EQ(game.stripX(), second == RIGHT_CARD ? 0 : -360);
        EXPECT_EQ(global.moneyTotal, 99999);
    }
}

TEST(Hangar, ContinueOpensTheMapOnceAndNeverOnTheFinale) {
    for (const auto& [level, page] : {std::pair{42, 42}, {100, 0}}) {
        HangarGame game({{"levelLim", 101}, {"MCType", 1}, {"moneyTotal", 500}});
        global.level = level;
        const int mapOpenings = global.adsStepCnt;
        // A finger already resting on a cell that costs 20 must not buy once Continue has been
        // tapped.
        game.down(CELLS[1], 1);
        game.tap(CONTINUE);
        game.up(1);
        game.tap(CONTINUE);
        ASSERT_TRUE(game.stepUntilScene(SceneId::Days));
        game.step(120);
        EXPECT_EQ(game.sceneNode<Days>().currentDay->level, page);
        EXPECT_EQ(global.adsStepCnt, mapOpenings + 1);
        EXPECT_EQ(global.moneyTotal, 500);
    }
}

} // namespace
} // namespace qv::test
