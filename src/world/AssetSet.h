#pragma once

#include "app/Root.h"
#include "display/Texture.h"

#include <string>
#include <vector>

namespace qv {

// Some effects are in both sets, so that each is drawn from the pages of whatever carries it.
enum class AssetSet { Levels, Game };

inline const AssetManager& assetsOf(AssetSet set) {
    return set == AssetSet::Levels ? *Root::assetsLevels : *Root::assetsGame;
}

// The frames of a full roll, closed with the first one again.
inline std::vector<Texture> fullRollFrames(AssetSet set, const std::string& prefix) {
    std::vector<Texture> frames = assetsOf(set).textures(prefix);
    frames.push_back(frames.front());
    return frames;
}

} // namespace qv
