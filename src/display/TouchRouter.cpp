/*
 * Queues touches and sends each to the node its finger first hit. A grip per finger keeps the last
 * position and a weak reference, so a touch does not keep its node alive.
 */
#include "display/TouchRouter.h"

#include <algorithm>

namespace qv {

void TouchRouter::enqueue(int finger, TouchPhase phase, Point position) {
    queue.push_back({finger, phase, position, position});
}

void TouchRouter::deliver(Node& top) {
    for (const Touch& touch : queue)
        route(touch, top);
    queue.clear();
}

void TouchRouter::route(Touch touch, Node& top) {
    auto grip = std::ranges::find(grips, touch.finger, &Grip::finger);
    if (touch.phase == TouchPhase::Began) {
        if (grip != grips.end())
            return; // the finger is down already
        Node* hit = top.hitTest(touch.position);
        if (!hit)
            return;
        grip = grips.insert(grips.end(), {touch.finger, touch.position, hit->weak_from_this()});
    } else if (grip == grips.end()) {
        return;
    }

    // Only the grip knows where the finger was before; the queued touch carries its own position
    // twice.
    touch.previous = std::exchange(grip->position, touch.position);
    const Ref<Node> target = grip->target.lock();
    if (touch.phase == TouchPhase::Ended)
        grips.erase(grip);
    if (target && target->isOnStage())
        target->send(TOUCH, touch);
}

} // namespace qv
