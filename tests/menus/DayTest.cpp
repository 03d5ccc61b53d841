/*
 * Checks what a day's page, its button and its stars are made of, and how the pieces move. MapGame
 * takes the newest open day; a test changes the globals it cares about, opens or turns to a page,
 * runs some frames and then counts nodes by type or by texture. Pages count from 0, so page 9
 * carries the number 10.
 */
#include "menus/MapGame.h"

#include "menus/map/DayEnemy.h"
#include "menus/map/DayStars.h"
#include "menus/map/LevelCloud.h"
#include "menus/map/LevelParticle.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

TEST(Day, EachKindOfPageHasItsOwnPieces) {
    struct Case {
        int page;
        DayType dayType;
        std::size_t aceLabels, bonusIcons, clouds, motes;
        bool hasPreview;
    };
    // Page 11 appears twice: as a burning day it loses its ace label, clouds, motes and enemy
    // preview.
    const Case cases[] = {
        {10, DayType::Normal, 0, 0, 13, 10, true},        {11, DayType::Normal, 1, 0, 13, 10, true},
        {13, DayType::Normal, 0, 1, 13, 10, false},       {20, DayType::Normal, 0, 1, 13, 10, false},
        {FINAL_DAY, DayType::Normal, 0, 0, 13, 0, false}, {11, DayType::Burning, 0, 0, 0, 0, false},
    };
    MapGame game(FINAL_DAY);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Set before openOn, because the page picks its pieces by day type when it is built.
        global.dayType = c.dayType;
        game.openOn(c.page);
        EXPECT_EQ(picturesIn(game.page(), "UI_aceCombatLabel_x3").size(), c.aceLabels);
        EXPECT_EQ(picturesIn(game.page(), "UI_bonusLabel_x3").size(), c.bonusIcons);
        EXPECT_EQ(picturesIn(game.page(), "UI_bonusIcon_x3").size(), c.bonusIcons);
        EXPECT_EQ(nodesIn<LevelCloud>(game.page()).size(), c.clouds);
        EXPECT_EQ(nodesIn<LevelParticle>(game.page()).size(), c.motes);
        EXPECT_EQ(!nodesIn<DayEnemy>(game.page()).empty(), c.hasPreview);
    }
}

TEST(Day, EveryPageCanBeTurnedTo) {
    MapGame game(FINAL_DAY);
    for (int page = FINAL_DAY - 1; page >= 0; --page) {
        game.turnPage(spot::PREVIOUS_DAY);
        ASSERT_EQ(game.page().level, page);
    }
}

TEST(Day, EscortsFormUpSmallerBehindTheirBombers) {
    MapGame game(10);
    const std::vector<DayEnemy*> enemies = nodesIn<DayEnemy>(game.page());
    // Each escort stands up and to the left of its bomber: by 22.5 in the first pair, and in the
    // second by 12, from (-94.5, -13.5) to (-106.5, -25.5).
    const Point expected[] = {{0, 0}, {-22.5, -22.5}, {-94.5, -13.5}, {-106.5, -25.5}};
    ASSERT_EQ(enemies.size(), std::size(expected));
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_NEAR(distanceSquared(enemies[i]->position(), expected[i]), 0, 1e-9);
        EXPECT_NEAR(enemies[i]->alpha, i < 2 ? 0.5 : 0.4, 1e-9);
    }
    // The group reaches from -106.5 to 0, so moving its parent by half of that, 53.25, centres it.
    EXPECT_NEAR(enemies[0]->parent()->x, 53.25, 1e-9);
}

TEST(Day, TheWeatherStaysOnScreenUntilItCoastsToAStop) {
    MapGame game(10);
    game.step(3000);
    // 180 is half the width of the screen; the other 60 is room for a piece to leave sight before
    // it comes round again.
    for (const Drifter* piece : nodesIn<Drifter>(game.page()))
        EXPECT_LT(std::abs(piece->x), 180 + 60);

    game.map().broadcast(STOP_MOVING);
    // The motes fade out within 20 frames, while the clouds take longer to slow down and are
    // measured after 220.
    game.step(20);
    for (const LevelParticle* mote : nodesIn<LevelParticle>(game.page()))
        EXPECT_EQ(mote->alpha, 0);
    game.step(200);
    const LevelCloud& cloud = *nodesIn<LevelCloud>(game.page()).back();
    const double x = cloud.x;
    game.step(60);
    EXPECT_NEAR(cloud.x, x, 0.01);
}

TEST(Day, LookingAtAnotherPageForgivesADefeat) {
    MapGame game(5);
    global.defeatDay = 5;
    // Opening the lost day itself keeps the defeat on record; turning to another page clears it.
    game.openOn(5);
    EXPECT_EQ(global.defeatDay, 5);
    game.turnPage(spot::PREVIOUS_DAY);
    EXPECT_EQ(global.defeatDay, Global::NO_DAY);
}

TEST(DayBtn, ShowsItsNumberCentredAndTheStarsOfAnOpenDay) {
    struct Case {
        int page;
        std::string_view label;
        std::size_t labels, fullStars, emptyStars;
    };
    // Page 98 shows 99, so the same digit is found twice. It has no stars, not even empty ones,
    // because day 9 is the newest open; the two pages after it have a word in place of a number.
    const Case cases[] = {
        {0, "UI_dayN1_x3", 1, 2, 1}, {9, "UI_dayN0_x3", 1, 0, 3},   {98, "UI_dayN9_x3", 2, 0, 0},
        {99, "UI_fin_x3", 1, 0, 0},  {100, "UI_about_x3", 1, 0, 0},
    };
    const MapGame game(9);
    global.starsArr[0] = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const Ref<DayBtn> button = make<DayBtn>(c.page, Place::Left);
        const std::vector<Image*> labels = picturesIn(*button, c.label);
        ASSERT_EQ(labels.size(), c.labels);
        // The parent holding the digits is what gets centred, so one digit and two are both in the
        // middle.
        EXPECT_NEAR(labels[0]->parent()->bounds().centre().x, 0, 1e-9);
        EXPECT_EQ(picturesIn(*button, "UI_starFull_x3").size(), c.fullStars);
        EXPECT_EQ(picturesIn(*button, "UI_starEmpty_x3").size(), c.emptyStars);
    }
    // Day 0 had stars in the first case above; made without a place, its button has none.
    EXPECT_TRUE(nodesIn<DayStars>(*make<DayBtn>(0)).empty());
}

TEST(DayStars, PopInOneAfterAnotherEvenWhenEmpty) {
    TestGame game = startEmptyGame();
    const Ref<DayStars> stars = game.sceneNode().add<DayStars>(0, true);
    const auto scales = [&] {
        std::vector<int> percent;
        for (const Ref<Node>& star : stars->children())
            percent.push_back(roundHalfUp(star->scaleX * 100));
        return percent;
    };
    game.step(9);
    // The first star has overshot its final 33% while the other two have yet to start.
    EXPECT_THAT(scales(), ElementsAre(38, 0, 0));
    game.step(100);
    EXPECT_THAT(scales(), ElementsAre(33, 33, 33));
    // One sound for each star.
    EXPECT_EQ(timesStarted(game, "levels05"), 3);
}

} // namespace
} // namespace qv::test
