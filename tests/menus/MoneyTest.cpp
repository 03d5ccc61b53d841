/*
 * Checks the money counter, which takes a change into the total at once but lets the shown figure
 * follow in steps with flying coins. Most tests check what moneyIncDec returns or stores, then use
 * watch to step the game and record that animation. The rest cover purchases, quitting early and
 * the digit images from which figures are built.
 */
#include "menus/MapGame.h"

#include <limits>

namespace qv::test {
namespace {

using testing::ElementsAre;

struct Counting {
    std::vector<int> figures; // each that was shown, in turn
    int lastChangeFrame = 0;
    int coins = 0;
};

// Watches the counter until all is quiet again.
Counting watch(MapGame& game) {
    Counting seen{.figures = {game.counter().shownTotal()}};
    std::vector<Coin*> flying;
    for (int frame = 0; frame <= 240; ++frame, game.step()) {
        if (game.counter().shownTotal() != seen.figures.back()) {
            seen.figures.push_back(game.counter().shownTotal());
            seen.lastChangeFrame = frame;
        }
        // Compares the topmost coin with that of the frame before, so at most one departure is
        // counted per frame.
        const std::vector<Coin*> before = std::exchange(flying, nodesIn<Coin>(game.map()));
        // A coin that ends and is sent off again within a frame has moved to the top.
        if (!flying.empty() && (before.empty() || flying.back() != before.back()))
            ++seen.coins;
    }
    EXPECT_TRUE(flying.empty());
    EXPECT_EQ(game.counter().position(), (Point{150, -280}));
    return seen;
}

TEST(Money, APaymentCountsDownInTenSteps) {
    MapGame game(5, 200);
    EXPECT_TRUE(game.counter().moneyIncDec(-33));
    EXPECT_EQ(game.stored("moneyTotal"), 167);
    const Counting seen = watch(game);
    // Each step takes 3.3 and the figure is rounded down: 200 - 3.3 shows 196, 200 - 6.6 shows
    // 193.
    EXPECT_THAT(seen.figures, ElementsAre(200, 196, 193, 190, 186, 183, 180, 176, 173, 170, 167));
    EXPECT_EQ(seen.lastChangeFrame, 40);
    EXPECT_EQ(seen.coins, 12);
    EXPECT_EQ(timesStarted(game, "coin00"), 10);
}

TEST(Money, AnIncomeCountsUpInTwentyStepsAfterItsFirstCoins) {
    MapGame game(5, 100);
    EXPECT_TRUE(game.counter().moneyIncDec(33));
    const Counting seen = watch(game);
    EXPECT_THAT(seen.figures, ElementsAre(100, 101, 103, 104, 106, 108, 109, 111, 113, 114, 116, 118, 119,
                                          121, 123, 124, 126, 128, 129, 131, 133));
    EXPECT_EQ(seen.lastChangeFrame, 96);
    EXPECT_EQ(seen.coins, 22);
    EXPECT_EQ(timesStarted(game, "coin00"), 24);
}

TEST(Money, OneCoinShortOnlyShakesButTheExactSumIsTaken) {
    MapGame game(5, 200);
    EXPECT_FALSE(game.counter().moneyIncDec(-201));
    game.step();
    // The shake moves the counter to the right first; watch then requires it back at 150 in the
    // end.
    EXPECT_GT(game.counter().x, 150);
    const Counting seen = watch(game);
    EXPECT_THAT(seen.figures, ElementsAre(200));
    EXPECT_EQ(seen.coins, 0);

    const double iconX = game.counter().iconPosition().x;
    EXPECT_TRUE(game.counter().moneyIncDec(-200));
    EXPECT_EQ(watch(game).figures.back(), 0);
    // The right edge stays put while the figure shrinks to a single 0, so the icon has to move up
    // to it.
    EXPECT_NEAR(game.counter().bounds().right(), 150, 1e-9);
    EXPECT_GT(game.counter().iconPosition().x, iconX + 15);
}

TEST(Money, ARefusalAtAnyMomentLetsACountFinish) {
    MapGame game(5);
    for (int frame = 0; frame < 100; ++frame) {
        game.counter().moneyIncDec(100);
        game.step(frame);
        // A million is out of reach throughout, as the total grows only to 10'000. An income takes
        // 96 frames to count, so the 100 that follow are enough from any frame.
        EXPECT_FALSE(game.counter().moneyIncDec(-1'000'000));
        game.step(100);
        ASSERT_EQ(game.counter().shownTotal(), global.moneyTotal) << "refused in frame " << frame;
    }
}

TEST(Money, AFortuneShowsAsNinesAndNeverWraps) {
    constexpr int MOST = std::numeric_limits<int>::max();
    MapGame game(5, 999'990);
    game.counter().moneyIncDec(20);
    EXPECT_EQ(watch(game).figures.back(), 999'999);
    EXPECT_EQ(global.moneyTotal, 1'000'010);

    // The sum would exceed an int, so the total stops at its maximum; the shown figure is already
    // at its cap and does not change.
    game.counter().moneyIncDec(MOST);
    EXPECT_THAT(watch(game).figures, ElementsAre(999'999));
    EXPECT_EQ(game.stored("moneyTotal"), MOST);
}

TEST(Money, APurchaseReachesTheDiskAsOneChange) {
    MapGame game(5, 500);
    const int writes = game.platform().store.writes;
    EXPECT_TRUE(game.map().buy(400, [] { global.MCType = 1; }));
    EXPECT_EQ(game.platform().store.writes, writes + 1);
    EXPECT_EQ(game.stored("moneyTotal"), 100);
    EXPECT_EQ(game.stored("MCType"), 1);
    // 500 - 400 leaves 100, so a price of 101 is one coin too many and its callback must not run.
    EXPECT_FALSE(game.map().buy(101, [] { FAIL() << "not paid for"; }));
}

TEST(Money, IncomeIsBankedOnceWheneverThePlayerQuits) {
    for (const int frames : {0, 29, 30, 47, 48, 200}) {
        MapGame game(5, 100);
        global.moneyIncome = 70;
        global.advanceDay();
        game.openOn(global.level, frames);
        // The income is banked at frame 30. Quitting sooner has to bank it on the way out;
        // quitting later must not add it again.
        EXPECT_EQ(global.moneyTotal, frames < 30 ? 100 : 170) << frames;
        game.quit();
        EXPECT_EQ(game.stored("moneyTotal"), 170) << frames;
    }
}

TEST(DigitStrip, EachGlyphIsItsOwnCellOfTheStrip) {
    const TestGame game = startEmptyGame();
    for (const DigitFont& font : {COUNTER_DIGITS, PRICE_DIGITS, DIALOG_DIGITS}) {
        const Texture& strip = Root::assetsLevels->texture(font.texture);
        const Ref<DigitStrip> figure = make<DigitStrip>(font, 9);
        // Uses the digits 1 to 9 in strip order: each glyph must begin where the one before ends,
        // and only the zero is missing from the full width.
        figure->setNum(123'456'789);
        const std::vector<Image*> glyphs = nodesIn<Image>(*figure);
        ASSERT_EQ(glyphs.size(), 9U);
        for (std::size_t i = 1; i < glyphs.size(); ++i)
            EXPECT_NEAR(glyphs[i]->texture().uv.x, glyphs[i - 1]->texture().uv.right(), 1e-9);
        EXPECT_NEAR(glyphs.back()->texture().uv.right(), strip.uv.right(), strip.uv.width / 200);
        EXPECT_NEAR(figure->figureWidth(), strip.width - font.imgWidthArr[0] / 3, 0.2);
    }
}

} // namespace
} // namespace qv::test
