#pragma once

#include <string_view>

namespace qv {

enum class SceneId { Days, Game, Upgrade, Survival, Pvp, Fau2Flight, ADS };

// The name of the scene's class.
constexpr std::string_view sceneName(SceneId id) {
    constexpr std::string_view NAMES[] = {"Days", "Game", "Upgrade", "Survival", "Pvp", "Fau2Flight", "ADS"};
    return NAMES[static_cast<int>(id)];
}

} // namespace qv
