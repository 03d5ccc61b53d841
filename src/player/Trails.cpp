/*
 * Puts a pooled streak of vapour at a wingtip, then widens and fades it each frame until it is
 * released.
 */
#include "player/Trails.h"

#include "app/Root.h"
#include "display/Image.h"

namespace qv {

Trail::Trail() {
    const Ref<Image> vapour = add<Image>(Root::assetsGame->texture("trail_x1"));
    vapour->setPivot({1.046, -0.33});
    vapour->scaleX = 3;
    vapour->scaleY = 6;
}

void Trail::init(const TrailData& trail) {
    rotation = trail.rotation;
    moveTo(trail.wingtip);
    alpha = 1;
    scaleX = 0.4;
    startFrames<&Trail::fade>();
}

void Trail::onAddedToStage() {
    moveTo(position() - parent()->position());
}

void Trail::fade() {
    scaleX += 0.3;
    alpha -= 0.1;
    // Ten steps of 0.1 can leave a tiny rounding remnant instead of zero, hence the margin.
    if (alpha <= 0.005) {
        endUse();
        removeFromParent();
    }
}

} // namespace qv
