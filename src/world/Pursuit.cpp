/*
 * Works out which way a pursuer should turn to face its lead point, and whether it is close enough
 * for the fine rate. The constructor fixes the two opposite headings, and turnFrom compares a
 * rotation with the arc between them.
 */
#include "world/Pursuit.h"

namespace qv {
namespace {

// Rounded on purpose: the flight paths are tuned to them.
constexpr double QUARTER_TURN = 1.57;
constexpr double HALF_TURN = 3.1415;
constexpr double FINE_ZONE = 0.025;

double headingOf(Point offset) {
    if (offset.y < 0)
        return -std::atan(offset.x / offset.y);
    return std::atan(offset.y / offset.x) + (offset.x < 0 ? -QUARTER_TURN : QUARTER_TURN);
}

bool isBetween(double low, double value, double high) {
    return low < value && value < high;
}

} // namespace

// A pursuer to the right has a positive away, so the half turn is subtracted to keep the bearing
// within about 3.14 of zero.
Pursuit::Pursuit(Point pursuer, Point lead)
    : away(headingOf(pursuer - lead)), bearing(away + (pursuer.x > lead.x ? -HALF_TURN : HALF_TURN)) {}

Pursuit::Turn Pursuit::turnFrom(double rotation) const {
    if (bearing < 0) {
        // With a bearing of -1 and away near 2.14, a rotation of 0 lies between them and turns
        // left; 3 lies outside and turns right, across the wrap.
        if (isBetween(bearing, rotation, away))
            return {-1, rotation < bearing + FINE_ZONE};
        return {1, isBetween(bearing - FINE_ZONE, rotation, 0)};
    }
    if (isBetween(away, rotation, bearing))
        return {1, rotation > bearing - FINE_ZONE};
    return {-1, isBetween(0, rotation, bearing + FINE_ZONE)};
}

} // namespace qv
