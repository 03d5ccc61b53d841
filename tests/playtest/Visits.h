#pragma once

#include "app/AdPlacement.h"
#include "app/Probes.h"

namespace qv::test {

// Each scene of the game, reached from a record, and how long it runs there: for tests that visit them all.
struct Visit {
    SceneId scene;
    StoreRecord values;
    std::function<void()> open;
    int frames;
};

inline void showPage(int level) {
    global.level = level;
    root().showScene(SceneId::Days);
}

inline const Visit VISITS[] = {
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

} // namespace qv::test
