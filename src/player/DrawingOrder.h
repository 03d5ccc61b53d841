#pragma once

#include "display/Node.h"

namespace qv {

// As an airframe rolls, its parts pass before and behind its body. This moves a part that is on the wrong
// side to just over or just under the body, and does nothing unless the two are siblings.
void drawOver(Node& part, const Node& body, bool isOver);

// In the frames of a full roll after the half, the belly is toward the viewer.
constexpr bool showsBelly(int rollFrame) {
    return rollFrame > 60;
}

// Of a pair of engines, the left one is nearer to the viewer in these frames.
constexpr bool showsLeftSide(int rollFrame) {
    return rollFrame >= 30 && rollFrame <= 90;
}

} // namespace qv
