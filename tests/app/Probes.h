#pragma once

#include "app/Global.h"
#include "app/Root.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace qv::test {

inline Root& root() {
    return Root::instance();
}

inline Sounds& sounds() {
    return *Root::sounds;
}

// The volume of each channel that is playing the sample.
inline std::vector<double> volumesOf(Session& game, std::string_view sample) {
    std::vector<double> volumes;
    for (const auto& channel : game.platform().audio.playing())
        if (channel.name == sample)
            volumes.push_back(channel.volume);
    return volumes;
}

inline auto playsOnceAt(double volume) {
    return testing::ElementsAre(testing::DoubleNear(volume, 1e-4));
}

inline int timesStarted(Session& game, std::string_view sample) {
    return game.platform().audio.timesStarted(sample);
}

// How long the scene takes to come up; -1 if it never does.
inline int framesUntil(Session& game, SceneId scene) {
    const std::int64_t start = game.frame();
    return game.stepUntilScene(scene) ? static_cast<int>(game.frame() - start) : -1;
}

} // namespace qv::test
