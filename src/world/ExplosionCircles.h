#pragma once

#include "display/Image.h"
#include "world/Events.h"
#include "world/Pool.h"

namespace qv {

// Two rings that spread and fade, each time the node is added to the stage. Then it leaves again.
class ExplosionCircles : public Pooled {
public:
    enum class Depth { Ordnance, Enemy, Player, Crate };

    explicit ExplosionCircles(Depth depth);

    // For a crate's rings, which nothing carries: they keep their place in the world.
    void init(Point point);

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void playCrateRings();
    void playBlastRings();

    Depth depth;
    Ref<Image> circle0;
    Ref<Image> circle1;
};

} // namespace qv
