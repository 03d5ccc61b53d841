#pragma once

#include "app/SceneId.h"
#include "display/Node.h"

#include <functional>

namespace qv {

// What Root shows, one at a time, with its origin at the centre of the screen.
class Scene : public Node {
public:
    // The level map's cue to launch the final day's rocket, once that day's textures are in.
    virtual void fau2LevelStart() {}
};

using SceneFactory = std::function<Ref<Scene>(SceneId)>;

} // namespace qv
