/*
 * Works out where a touch on a control would go and what it would hit, from the stage as it stands
 * at the call.
 */
#include "playtest/Controls.h"

#include "app/Global.h"
#include "display/Stage.h"

namespace qv::playtest {

Point touchPointOf(const Node& control) {
    const Rect own = control.localBounds();
    const Point from = control.localToGlobal({own.x, own.y});
    const Point to = control.localToGlobal({own.right(), own.bottom()});
    const Rect screen{0, 0, static_cast<double>(global.stageWidth), static_cast<double>(global.stageHeight)};
    // A control from x = -40 to 60 is touched at 30, the middle of its visible part, not at 10.
    return Rect{from.x, from.y, to.x - from.x, to.y - from.y}.intersected(screen).centre();
}

bool isReachable(const Node& control) {
    const Node* node = stage().top().hitTest(touchPointOf(control));
    while (node && node != &control)
        node = node->parent();
    return node != nullptr;
}

} // namespace qv::playtest
