/*
 * Feeds made-up SDL events through InputEvents and ApplicationDriver and compares what the game
 * hears. Listener writes calls down as words, and heard() returns and clears the text, so an
 * expectation covers just the events since the last one. Mouse positions arrive in window units
 * and finger positions as fractions of the window; both leave in the game's 360 x 640 units.
 */
#include "desktop/window/InputEvents.h"

#include "desktop/window/Window.h"

#include <gtest/gtest.h>
#include <sstream>

namespace qv::test {
namespace {

struct Listener final : Application {
    void onResize(ScreenSize) override { heard << "size "; }
    void onActivate() override { heard << "on "; }
    void onDeactivate() override { heard << "off "; }
    void onQuit() override {}
    ScreenSize logicalSize() const override { return {360, 640}; }
    void onTouch(int, TouchPhase phase, double x, double y) override {
        constexpr const char* NAMES[] = {"down", "move", "up"};
        heard << NAMES[static_cast<int>(phase)] << '(' << x << ',' << y << ") ";
    }
    void step() override {}
    void draw() override {}
    void repaint() override {}

    std::ostringstream heard;
};

// A 720 x 1280 window on a display with two pixels to the unit.
struct InputEventsTest : testing::Test {
    // Building the driver already activates the game. Taking those words here lets the tests start
    // from an empty text.
    void SetUp() override { ASSERT_EQ(heard(), "size on "); }

    std::string heard() { return std::exchange(game.heard, {}).str(); }

    void window(Uint8 what, int width = 0, int height = 0) {
        input.handle({.window = {.type = SDL_WINDOWEVENT, .event = what, .data1 = width, .data2 = height}});
    }
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        input.handle({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    void motion(int x, int y) { input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void finger(Uint32 type, float x, float y) { input.handle({.tfinger = {.type = type, .x = x, .y = y}}); }

    Listener game;
    ApplicationDriver driver{game, {1440, 2560}};
    InputEvents input{driver, {{720, 1280}, {1440, 2560}, game.logicalSize()}};
};

TEST_F(InputEventsTest, TouchesStayTrueBetweenBlackBars) {
    // The 9:16 picture is 180 x 320 here, between bars of 410 units, with 2 game units to the
    // window unit. So x = 100 lies in the left bar, and x = 420 becomes (420 - 410) * 2 = 20.
    window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 320);
    button(SDL_MOUSEBUTTONDOWN, 100, 100);
    button(SDL_MOUSEBUTTONUP, 100, 100);
    EXPECT_EQ(heard(), "");

    button(SDL_MOUSEBUTTONDOWN, 420, 100);
    motion(2000, 50);
    button(SDL_MOUSEBUTTONUP, 2000, -50);
    finger(SDL_FINGERDOWN, 0.5, 0.25);
    // The move to x = 2000 stops at the edge, 360, while the release keeps its (2000 - 410) * 2 =
    // 3180.
    EXPECT_EQ(heard(), "down(20,200) move(360,100) up(3180,-100) down(180,160) ");
}

TEST_F(InputEventsTest, OnePressIsOneTouch) {
    motion(10, 10);
    button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    EXPECT_EQ(heard(), "");

    finger(SDL_FINGERDOWN, 0.5, 0.5);
    // SDL can send mouse events for a finger too, so whichever pressed first owns the touch until
    // it lets go.
    button(SDL_MOUSEBUTTONDOWN, 360, 640);
    finger(SDL_FINGERUP, 0.5, 0.5);
    button(SDL_MOUSEBUTTONUP, 360, 640);
    EXPECT_EQ(heard(), "down(180,320) up(180,320) ");

    button(SDL_MOUSEBUTTONDOWN, 360, 640);
    finger(SDL_FINGERDOWN, 0.5, 0.5);
    finger(SDL_FINGERUP, 0.5, 0.5);
    button(SDL_MOUSEBUTTONUP, 360, 640);
    EXPECT_EQ(heard(), "down(180,320) up(180,320) ");
}

TEST_F(InputEventsTest, ActivationsAlternateAndDeactivationEndsTheTouch) {
    window(SDL_WINDOWEVENT_SHOWN);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(heard(), "");

    button(SDL_MOUSEBUTTONDOWN, 20, 40);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    button(SDL_MOUSEBUTTONUP, 0, 0);
    window(SDL_WINDOWEVENT_RESTORED);
    button(SDL_MOUSEBUTTONDOWN, 20, 40);
    // Minimizing ends the touch where it was last, then deactivates, and the lost focus adds
    // nothing. Restoring alone does not activate, so the second press is not heard.
    EXPECT_EQ(heard(), "down(10,20) up(10,20) off ");

    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(heard(), "on ");
}

TEST(WindowSize, IsTheWholeOfAnUprightDisplayAndNineBySixteenOnAnyOther) {
    const auto sizeOn = [](ScreenSize display) {
        const auto [width, height] = windowSizeOn(display);
        return std::pair(width, height);
    };
    EXPECT_EQ(sizeOn({1080, 2340}), std::pair(1080, 2340));
    // 549 x 976 is 61 times 9 x 16, and 405 x 720 is 45 times, both about nine tenths of the
    // display's height. A square display does not count as upright.
    EXPECT_EQ(sizeOn({1920, 1080}), std::pair(549, 976));
    EXPECT_EQ(sizeOn({800, 800}), std::pair(405, 720));
}

} // namespace
} // namespace qv::test
