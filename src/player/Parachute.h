#pragma once

#include "display/Image.h"

namespace qv {

// A crate's canopy and cords. Its origin is the middle of the open canopy's rim.
class Parachute : public Node {
public:
    Parachute();

    void fold();
    // One frame of opening.
    void unfold();
    // Above the screen's middle one looks up into the dark canopy; below it, down on its bulge.
    void viewAt(double screenY);
    void dropCords() { sling->visible = false; }

private:
    Ref<Node> sling;
    Ref<Node> top;
    Ref<Node> bottom;
    std::array<Ref<Image>, 2> bottomHalves;
};

} // namespace qv
