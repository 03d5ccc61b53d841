#include "playtest/Visits.h"
#include "support/Pixels.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

constexpr int AWAY_FRAMES = 200;
constexpr int LATER_FRAMES = 30;

// The pictures just after the interruption and a little later. The game stands still while it is away, so
// the twin that is never interrupted must show the very same.
std::pair<Bitmap, Bitmap> picturesOf(const Visit& visit, bool isInterrupted) {
    auto game = startGame(visit.values);
    visit.open();
    game.step(visit.frames);
    EXPECT_EQ(game.scene(), visit.scene);
    std::ignore = game.picture();
    if (isInterrupted) {
        game.deactivate();
        game.step(AWAY_FRAMES);
        game.loseContext();
        game.activate();
    }
    Bitmap now = game.picture();
    game.step(LATER_FRAMES);
    EXPECT_EQ(game.scene(), visit.scene);
    return {std::move(now), game.picture()};
}

TEST(Interruption, EverySceneResumesAndDrawsTheSameAfterALostContext) {
    for (const Visit& visit : VISITS) {
        SCOPED_TRACE(&visit - VISITS);
        const auto [now, later] = picturesOf(visit, false);
        const auto [resumed, resumedLater] = picturesOf(visit, true);
        EXPECT_EQ(likeness(resumed, now), 1);
        EXPECT_EQ(likeness(resumedLater, later), 1);
    }
}

} // namespace
} // namespace qv::test
