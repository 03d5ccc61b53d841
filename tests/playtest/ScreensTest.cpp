/*
 * Runs the game at extreme screen sizes in two ways. Each entry of VISITS is opened directly from
 * its own record, run for its frames and drawn; then a monkey plays one session per size and has
 * to reach the main scenes by itself.
 */
#include "playtest/Monkey.h"
#include "playtest/Visits.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::Contains;
using testing::Key;

// The smallest and the longest phone, and the widest tablet.
constexpr ScreenSize EXTREMES[] = {{320, 480}, {1440, 3200}, {1536, 2048}};

TEST(Screens, EverySceneIsBuiltAndDrawnOnTheExtremeScreens) {
    for (const ScreenSize screen : EXTREMES) {
        for (const Visit& visit : VISITS) {
            // The pointer difference is the index in VISITS. It tells apart entries that share a
            // scene, such as the two that open LAST_PAGE.
            SCOPED_TRACE(testing::Message()
                         << screen.width << 'x' << screen.height << ", visit " << &visit - VISITS);
            auto game = startGame(visit.values, {.screen = screen});
            visit.open();
            game.step(visit.frames);
            // Checked after the steps, so a scene that leaves by itself within visit.frames fails
            // too.
            EXPECT_EQ(game.scene(), visit.scene);
            game.draw();
            EXPECT_GT(game.platform().gpu.drawCalls(), 0);
        }
    }
}

TEST(Screens, TheMonkeyFightsAndShopsOnTheExtremeScreens) {
    for (const ScreenSize screen : EXTREMES) {
        Session session({.screen = screen, .seed = 3});
        const playtest::MonkeyReport report = playtest::Monkey(session, 3).play(20000);
        for (const SceneId scene : {SceneId::Game, SceneId::Days, SceneId::Upgrade})
            EXPECT_THAT(report.visits, Contains(Key(scene))) << report;
    }
}

} // namespace
} // namespace qv::test
