/*
 * Poses the old plane from frame numbers that the caller supplies, and keeps no counter of its
 * own. The tail's drop and the propeller's last half turn are read from tables, so one frame
 * number always gives the same pose. The canopy is different: each call moves it on from where it
 * is.
 */
#include "menus/finale/MCOld.h"

#include "menus/common/Scenery.h"

namespace qv {

namespace {

constexpr double PROPELLER_SCALE = 0.5;
constexpr double CANOPY_SPEED = 0.067; // px a frame

// The nose's lift as the tail drops and bounces, rad.
constexpr std::array<double, 70> MC_ROT_ARR{
    0,     0,     0,     0.001, 0.005, 0.009, 0.013, 0.021, 0.026, 0.035, 0.043, 0.052, 0.061, 0.074,
    0.087, 0.097, 0.113, 0.127, 0.144, 0.158, 0.175, 0.196, 0.214, 0.235, 0.256, 0.227, 0.205, 0.188,
    0.174, 0.162, 0.157, 0.157, 0.157, 0.166, 0.179, 0.201, 0.223, 0.256, 0.231, 0.21,  0.192, 0.183,
    0.175, 0.174, 0.175, 0.187, 0.201, 0.227, 0.256, 0.231, 0.214, 0.201, 0.192, 0.192, 0.193, 0.206,
    0.227, 0.256, 0.235, 0.219, 0.21,  0.209, 0.214, 0.227, 0.256, 0.24,  0.227, 0.226, 0.232, 0.256};

// The blade's length as seen from the side through its last half turn. The first stops it.
constexpr std::array<double, 36> PROP_SCALE_ARR{0,    1,    0.89, 0.79, 0.7,  0.62, 0.55, 0.49, 0.44,
                                                0.4,  0.37, 0.34, 0.33, 0.32, 0.33, 0.33, 0.34, 0.36,
                                                0.38, 0.41, 0.45, 0.49, 0.53, 0.59, 0.64, 0.7,  0.75,
                                                0.81, 0.85, 0.89, 0.93, 0.95, 0.97, 0.98, 0.99, 1};

// Past the end of a curve its last value holds, so callers may go on counting. The frame must not
// be negative.
double heldAt(std::span<const double> curve, int frame) {
    return frame < std::ssize(curve) ? curve[frame] : curve.back();
}

} // namespace

MCOld::MCOld() {
    addPicture(*this, {-21, -12}, "upgradeMC3_x3");
    mcCanopy = addPicture(*this, {-11, -10}, "upgradeMC3Canopy_x3");
    addPicture(*this, {-2.6, -3}, "upgradeMC23Wheel_x3");
    mcPropeller = add<Propeller>(Propeller::Style::Player);
    mcPropeller->moveTo({3.2, -5.5});
    mcPropeller->setScale(PROPELLER_SCALE);
}

void MCOld::settleOnTailWheel(int frame) {
    // The nose points right, so a negative rotation lifts it. The lift first reaches 0.256 at
    // frame 24, then dips to 0.157, 0.174, 0.192, 0.209 and 0.226 in ever smaller bounces.
    rotation = -heldAt(MC_ROT_ARR, frame);
}

void MCOld::runPropellerDown(int frame) {
    const double bladeScale = heldAt(PROP_SCALE_ARR, frame);
    // The table's zero is a signal and not a length, so frame 0 must be passed for the propeller
    // to be stopped. Frame 13 gives the shortest blade, 0.5 * 0.32 = 0.16.
    if (bladeScale == 0)
        mcPropeller->stop();
    else
        mcPropeller->scaleY = PROPELLER_SCALE * bladeScale;
}

void MCOld::slideCanopyBack() {
    // Nothing here limits the slide, so the caller decides when it ends; 15 calls move it about 1
    // px.
    mcCanopy->x -= CANOPY_SPEED;
}

} // namespace qv
