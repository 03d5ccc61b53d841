#pragma once

#include "bake/Picture.h"
#include "bake/models/Scene.h"

namespace bake::models {

// One frame of the scene's shot, supersampled.
Picture render(const Scene& scene, int frame);

} // namespace bake::models
