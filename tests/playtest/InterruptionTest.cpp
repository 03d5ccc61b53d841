#include "app/AdPlacement.h"
#include "app/Probes.h"
#include "support/Pixels.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

// A scene, reached from a record, and how long it runs before the interruption.
struct Visit {
    SceneId scene;
    StoreRecord values;
    std::function<void()> open;
    int frames;
};

void showPage(int level) {
    global.level = level;
    root().showScene(SceneId::Days);
}

const Visit VISITS[] = {
    {SceneId::Days, {{"levelLim", 12}}, [] {}, 120},
    {SceneId::Game, {{"levelLim", 12}}, [] { root().toGameInit(12); }, 400},
    {SceneId::Upgrade,
     {{"levelLim", 12}, {"moneyTotal", 9000}},
     [] { root().showScene(SceneId::Upgrade); },
     60},
    {SceneId::Survival, {{"levelLim", 30}}, [] { root().showScene(SceneId::Survival); }, 200},
    {SceneId::Pvp, {{"levelLim", 30}}, [] { root().showScene(SceneId::Pvp); }, 200},
    {SceneId::ADS, {{"levelLim", 12}}, [] { root().showAds(AdPlacement::Interstitial); }, 5},
    {SceneId::Fau2Flight, {{"levelLim", FINAL_DAY}}, [] { root().showScene(SceneId::Fau2Flight); }, 60},
    // The finale, and the About page that follows it
    {SceneId::Days, {{"levelLim", CAMPAIGN_COMPLETE}}, [] { showPage(LAST_PAGE); }, 450},
    {SceneId::Days, {{"levelLim", CAMPAIGN_COMPLETE}}, [] { showPage(LAST_PAGE); }, 1300},
};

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
