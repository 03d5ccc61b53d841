#pragma once

#include "app/Scene.h"

namespace qv {

// The game's scenes: what the program hands to Main.
Ref<Scene> makeScene(SceneId id);

} // namespace qv
