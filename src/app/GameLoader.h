#pragma once

#include "display/Quad.h"

namespace qv {

// The thin bar that grows across the screen while a day's textures load, and then closes.
class GameLoader : public Node {
public:
    GameLoader();

    void init(double loadRatio);

private:
    void animate();

    Ref<Quad> bar;
    double ratio = 0;
};

} // namespace qv
