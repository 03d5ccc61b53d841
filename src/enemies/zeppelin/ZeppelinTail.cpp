/*
 * Builds a fin and swings its rudder by changing the rudder's width a little each frame.
 */
#include "enemies/zeppelin/ZeppelinTail.h"

#include "app/Root.h"

namespace qv {
namespace {

constexpr Point FIN_CENTRE{6, -58};
constexpr Point HINGE{-33, -52};
constexpr double RUDDER_CHORD = 23;
constexpr double NARROWEST = 0.5; // the rudder's scale at full deflection
constexpr double SWING_RATE = 0.0075;

} // namespace

ZeppelinTail::ZeppelinTail(bool isReverse) : scaleXInc(isReverse ? SWING_RATE : -SWING_RATE) {
    addCentred<Image>(FIN_CENTRE, Root::assetsGame->texture("zeppelin0Tail_x3"));
    rectangle = addCentred<Image>(HINGE, Root::assetsGame->texture("zeppelin0TailRectangle_x3"));
    // Puts the pivot on the hinge, so that the rudder narrows toward it.
    rectangle->pivotX = RUDDER_CHORD;
    rectangle->scaleX = isReverse ? NARROWEST : 1;
    startFrames<&ZeppelinTail::swingRudder>();
}

void ZeppelinTail::swingRudder() {
    rectangle->scaleX += scaleXInc;
    // Turns back one step past a limit, and the next step returns inside. A swing from 1 to 0.5
    // takes 67 frames.
    if (rectangle->scaleX > 1 || rectangle->scaleX < NARROWEST)
        scaleXInc = -scaleXInc;
}

} // namespace qv
