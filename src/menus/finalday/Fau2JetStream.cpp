/*
 * Makes a flame pulse by stepping its scaleY through a table, one entry for each call of
 * flicker(), so the owner's frame handler sets the pace.
 */
#include "menus/finalday/Fau2JetStream.h"

namespace qv {

namespace {

constexpr double AXIS_X = 7; // in its picture
constexpr double SCALE_X = 1.2;
constexpr std::array SCALE_Y_ARR{0.975, 1.016, 1.058, 1.1,   1.141, 1.183, 1.224, 1.266, 1.308, 1.349,
                                 1.391, 1.433, 1.474, 1.516, 1.557, 1.516, 1.474, 1.433, 1.391, 1.349,
                                 1.308, 1.266, 1.224, 1.183, 1.141, 1.1,   1.058, 1.016, 0.975};

} // namespace

Fau2JetStream::Fau2JetStream(AssetSet set, double nozzleY)
    : Image(assetsOf(set).texture("fau2JetStream_x3")) {
    pivotX = AXIS_X;
    y = nozzleY;
    scaleX = SCALE_X;
    scaleY = SCALE_Y_ARR.front();
}

void Fau2JetStream::flicker() {
    scaleY = SCALE_Y_ARR[jetStreamScaleYArrID];
    // The table climbs to 1.557 at index 14 and is back at 0.975 by index 28, so wrapping to 0
    // causes no jump.
    jetStreamScaleYArrID = (jetStreamScaleYArrID + 1) % SCALE_Y_ARR.size();
}

} // namespace qv
