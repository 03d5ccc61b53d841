/*
 * Hides the old scene behind black quads and calls back when the tween that completes the cover
 * ends.
 */
#include "app/SceneChange.h"

#include "app/Global.h"
#include "display/Quad.h"

namespace qv {

Node& SceneChange::addCover() {
    return *add<Quad>(global.stageWidth, global.stageHeight, BLACK);
}

void SceneChange::fade(Ease ease, double time, std::function<void()> whenCovered) {
    Node& cover0 = addCover();
    cover0.alpha = 0;
    tween(cover0, time, ease).alpha(1).onComplete(std::move(whenCovered));
}

// The panel covers the whole screen's width while the scene moves by half of it.
void SceneChange::slide(Node* oldScene, SlideDirection direction, Ease ease, double time,
                        std::function<void()> whenCovered) {
    const double shift = direction == SlideDirection::Left ? -global.halfStageWidth : global.halfStageWidth;
    if (oldScene)
        tween(*oldScene, time, ease).x(oldScene->x + shift);
    // The empty callback leaves the report to the panel's tween, so whenCovered runs once.
    fade(ease, time, {});
    Node& cover1 = addCover();
    // With a stage 360 wide, a slide to the left has shift -180: the panel starts at 360, just off
    // the right edge.
    cover1.x = -2 * shift;
    tween(cover1, time, ease).x(0).onComplete(std::move(whenCovered));
}

} // namespace qv
