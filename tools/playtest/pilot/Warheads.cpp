#include "playtest/pilot/Tactics.h"
#include "world/Heading.h"

#include <algorithm>

namespace qv::playtest {

namespace {

constexpr double ROCKET_SPEED = 7;
constexpr double FLATTEST_DIVE = 0.4; // px sideways for each px down, once a warhead has turned over
constexpr double LOITER_AIM = 100; // px; the rocket circles the marker, and is lost if it leaves the screen
constexpr double APPROACH_HEIGHT = 100; // px
constexpr double ENGAGE_RANGE = 700;    // px; any sooner, and the two would meet above the screen
constexpr double MARKER_AHEAD = 120;    // px ahead of the rocket
constexpr double MARKER_LAG = 2;        // frames
constexpr int LONGEST_CHASE = 120;      // frames

// The point of a warhead's way down that lies a little above the aircraft.
Point approachTo(const Contact& warhead) {
    const double slope = std::max(warhead.velocity.x / std::max(warhead.velocity.y, 1.0), -FLATTEST_DIVE);
    return {warhead.position.x - slope * (warhead.position.y + APPROACH_HEIGHT), -APPROACH_HEIGHT};
}

// The first point of the warhead's way that the rocket can reach in time, or else the nearest miss.
Point meetingOf(const Contact& rocket, const Contact& warhead) {
    const auto shortfall = [&](double frames) {
        return std::max(0.0,
                        lengthOf(warhead.positionAfter(frames) - rocket.position) - ROCKET_SPEED * frames);
    };
    int first = 0;
    for (int quarter = 1; quarter < 4 * LONGEST_CHASE; ++quarter)
        if (shortfall(quarter / 4.0) < shortfall(first / 4.0))
            first = quarter;
    return warhead.positionAfter(first / 4.0);
}

} // namespace

// A warhead is faster than a rocket, so it is waited for under its path and met from below.
std::optional<Point> interceptWarhead(const Sky& sky) {
    const Contact* warhead = sky.nearest(Kind::Warhead);
    if (!warhead)
        return std::nullopt;
    const Contact* rocket = sky.nearest(Kind::OwnRocket);
    if (!rocket || warhead->distance() > ENGAGE_RANGE)
        return Heading(bearingOf(approachTo(*warhead))).ahead(LOITER_AIM);

    const Point way = meetingOf(*rocket, *warhead) - rocket->position;
    return rocket->position + Heading(bearingOf(way)).ahead(MARKER_AHEAD) - sky.velocity * MARKER_LAG;
}

} // namespace qv::playtest
