/*
 * Opens the map on a day that ended in fire or in a nuclear blast and measures the scene that is
 * drawn. The day type, and for the smoke the screen ratio, are globals that have to be set before
 * openOn builds the page. Nodes are then found by type or texture and their places and sizes
 * compared.
 */
#include "menus/MapGame.h"
#include "menus/aftermath/FireLevel.h"
#include "menus/aftermath/FireLevelSmokes.h"
#include "menus/aftermath/NuclearSplash.h"
#include "menus/aftermath/NuclearSplashCloud.h"
#include "menus/aftermath/NuclearSplashParticle.h"

namespace qv::test {
namespace {

using namespace testing;

TEST(Aftermath, SmokeColumnsFillTheScreenAndKeepRising) {
    const std::pair<ScreenRatio, std::vector<double>> cases[] = {
        {ScreenRatio::Normal, {-130, -63, 40, -180, -18, 72, 165}},
        {ScreenRatio::Wide, {-130, -63, 40, -240, 155, -180, -18, 72, 225}},
    };
    // The wide screen has two more columns, at -240 and 155, and its last one stands at 225
    // instead of 165.
    for (const auto& [ratio, expectedXs] : cases) {
        MapGame game(10);
        global.screenRatio = ratio;
        global.dayType = DayType::Burning;
        game.openOn(10, 1000);
        EXPECT_EQ(onlyIn<FireLevel>(game.page()).y, 0);

        std::vector<double> xs;
        for (FireLevelSmokes* column : nodesIn<FireLevelSmokes>(game.page())) {
            xs.push_back(column->x);
            // y grows downwards, so the smallest y is the top puff; it must be far larger than the
            // one at the foot.
            const auto [top, foot] = std::ranges::minmax(column->children(), {}, &Node::y);
            EXPECT_EQ(column->children().size(), 30U);
            EXPECT_NEAR(top->y, -295, 5);
            EXPECT_NEAR(foot->y, -5, 6);
            EXPECT_GT(top->scaleX, foot->scaleX + 1.8);
        }
        EXPECT_EQ(xs, expectedXs);
    }
}

TEST(Aftermath, TheMushroomTakesItsDaysColourAndComesToRest) {
    for (const auto& [day, cap] : {std::pair{87, "mushroomTopBlue_x3"}, {FINAL_DAY, "mushroomTopRed_x3"}}) {
        MapGame game(day);
        global.dayType = DayType::Nuclear;
        game.openOn(day, 0);
        auto& card = onlyIn<NuclearSplash>(game.page());
        // No frame has run yet, so this is the size the splash starts from.
        EXPECT_EQ(card.scaleX, 30);

        game.step(2000);
        EXPECT_NEAR(card.scaleX, 1, 1e-6);
        EXPECT_THAT(picturesIn(card, cap, *Root::assetsGame),
                    ElementsAre(Field(&Node::y, DoubleNear(-20, 0.01))));
        EXPECT_THAT(nodesIn<NuclearSplashCloud>(card), Each(Property(&Node::hasFrameHandler, false)));
        const auto stem = nodesIn<NuclearSplashParticle>(card);
        // Each also holds for an empty list, so the count has to be checked as well.
        EXPECT_EQ(stem.size(), 170U);
        EXPECT_THAT(stem, Each(AllOf(Field(&Node::y, Ge(-510)), Field(&Node::x, DoubleNear(0, 50)),
                                     Field(&Node::scaleX, Gt(0.4)))));
    }
}

} // namespace
} // namespace qv::test
