/*
 * Starts games for tests through one chain: startEmptyGame passes a factory of empty scenes to
 * startGameWith, which puts it into the options and goes on to startGame, where the record is
 * filled in and the session built.
 */
#include "support/TestGame.h"

namespace qv::test {

TestGame startGame(const StoreRecord& values, SessionOptions options) {
    // Replaces any record already in the options.
    options.record = recordWith(values);
    return TestGame(options);
}

TestGame startGameWith(SceneFactory scenes, const StoreRecord& values, SessionOptions options) {
    options.scenes = std::move(scenes);
    return startGame(values, std::move(options));
}

TestGame startEmptyGame(const StoreRecord& values, SessionOptions options) {
    return startGameWith([](SceneId) { return make<Scene>(); }, values, std::move(options));
}

void enableAnalytics(HeadlessPlatform& device) {
    device.platform.settings = {.analyticsKey = std::string(32, 'a'),
                                .analyticsSecret = std::string(40, 'b')};
}

} // namespace qv::test
