#pragma once

#include "app/AdPlacement.h"
#include "app/SceneId.h"

namespace qv {

// Gives what a watched or a declined ad earns at a placement, and names the scene that follows.
SceneId applyAdOutcome(AdPlacement placement, bool isViewed);

} // namespace qv
