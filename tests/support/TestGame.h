#pragma once

#include "playtest/Records.h"
#include "playtest/Session.h"

namespace qv::test {

using playtest::LONG_SCREEN;
using playtest::NORMAL_SCREEN;
using playtest::recordWith;
using playtest::Session;
using playtest::SessionOptions;
using playtest::WIDE_SCREEN;

// A session that has just reached its first scene.
class TestGame : public Session {
public:
    explicit TestGame(const SessionOptions& options) : Session(options) { finishLoading(); }
};

// The real game, from a new player's record with some values changed:
//
//     auto game = startGame({{"levelLim", 12}, {"moneyTotal", 500}}, {.screen = LONG_SCREEN});
TestGame startGame(const StoreRecord& values = {}, SessionOptions options = {});

// The same with the test's own scenes.
TestGame startGameWith(SceneFactory scenes, const StoreRecord& values = {}, SessionOptions options = {});

// Every scene is empty, and the test adds its objects to game.sceneNode(). The sounds, the shared textures
// and those of day levelLim are loaded.
TestGame startEmptyGame(const StoreRecord& values = {}, SessionOptions options = {});

// For SessionOptions::prepare: without keys, as in a plain build, no report is sent.
void enableAnalytics(HeadlessPlatform& device);

} // namespace qv::test
