#pragma once

#include "display/MovieClip.h"

namespace qv {

// A bird of the ending movie. It sits still until it is startled, then flies straight on.
class Pigeon : public MovieClip {
public:
    struct Flight {
        double heading = 0;
        int firstFrame = 0; // of its wing-beat
        double speed = 0;   // px a frame
        double scale = 1;
    };

    Pigeon(Point perch, const Flight& flight);

    void init();

private:
    void fly() { moveBy(velocity); }

    Point velocity;
};

} // namespace qv
