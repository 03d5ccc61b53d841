#pragma once

#include "world/Events.h"
#include "world/Pool.h"

namespace qv {

// One piece of wingtip vapour, which widens and fades.
class Trail : public Pooled {
public:
    Trail();

    // The wingtip is in the scene. The piece starts there when it is added to Trails, wherever that has
    // moved.
    void init(const TrailData& trail);

private:
    void onAddedToStage() override;
    void fade();
};

// Holds the pieces, and so keeps them in their place in the world.
class Trails : public Node {
public:
    Trails() { subscribe<&Node::moveBy>(MC_MOVED); }
};

} // namespace qv
