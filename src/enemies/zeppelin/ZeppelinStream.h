#pragma once

#include "display/MovieClip.h"

namespace qv {

// Burning gas that escapes from a hole in the hull, and goes round with the hull as it rolls.
class ZeppelinStream : public Node {
public:
    ZeppelinStream();

    // Takes its place at a hit, given in the airship's frame. False if gas would not show there: streams
    // open only amidships, near the rim that the roll has turned toward the viewer.
    bool openAt(Point hit, double roll);
    // One frame.
    void follow(double roll, bool isOutOfSight);

private:
    void onAddedToStage() override { stream->play(); }

    Ref<MovieClip> stream;
    double acosYSt = 0; // where the hole lies on the hull's cross-section; 0 is the keel
};

} // namespace qv
