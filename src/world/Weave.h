#pragma once

#include "display/Maths.h"
#include "world/SmoothingFilter.h"

namespace qv {

// The snaking flight of the large aircraft and the cruise rocket. The flier always turns to one side or the
// other, at a rate that builds up gradually, and banks into the turn.
class Weave {
public:
    struct Handling {
        double ramp = 0;        // radians a frame that the turn rate gains in each frame
        double rotSpeedMAX = 0; // radians a frame
        double k0 = 0;          // of the bank filter
        double levelFrame = 0;  // the middle of the roll clip, which a full bank takes to either end
        double widestBand = 0;  // radians that the heading may stray from its target
    };

    struct Start {
        int rotSign = 1;
        double frame = 0;
        double band = 0;
    };

    Weave(const Handling& handling, const Start& start);

    // The heading aimed at for a lead point that lies at this offset from the flier. It is the true bearing
    // only of a point above; one below draws the flier down less and less as it comes level.
    static double targetHeading(Point toLead);

    // One frame of each. turn gives the change of heading, bank the frame of the roll clip.
    double turn();
    int bank();
    // Turns back once the heading has left the band around its target, and then picks a new band.
    void steer(double rotation, Point toLead, double rnd);

    void reverse() { rotSign = -rotSign; }
    double exactFrame() const { return frameArr.value(); }

    int rotSign; // +1 clockwise, -1 anticlockwise, 0 before the first turn

private:
    Handling handling;
    double rotSpeed = 0;
    double dPryam; // half the width of the band
    SmoothingFilter frameArr;
};

} // namespace qv
