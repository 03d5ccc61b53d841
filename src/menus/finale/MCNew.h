#pragma once

#include "display/MovieClip.h"

namespace qv {

// The new jet that waits on the bridge with its canopy open.
class MCNew : public Node {
public:
    enum class Step { CloseCanopy, LightEngine, RetractWheels };

    MCNew();

    void init(Step next);

private:
    void animate();

    Ref<Node> canopy;
    Ref<Node> wheel1; // the main wheels
    Ref<Node> wheel2; // the nose wheel
    Ref<MovieClip> jetStream;
    Step step = Step::CloseCanopy;
};

} // namespace qv
