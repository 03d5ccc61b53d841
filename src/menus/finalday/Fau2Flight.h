#pragma once

#include "app/Scene.h"

namespace qv {

// Between the launch and the last battle: the two rockets among the clouds.
class Fau2Flight : public Scene {
public:
    Fau2Flight();

private:
    void hide();

    Ref<Node> blackCover;
};

} // namespace qv
