#pragma once

#include "world/Events.h"
#include "world/Heading.h"

#include <limits>
#include <optional>

namespace qv {

struct Segment {
    Point from;
    Point to;
};

// Ends count; parallel segments never meet.
std::optional<Point> getPointOfIntersection(const Segment& first, const Segment& second);

// Squared distances from a target's centre, which a projectile must stay below to be tested at all.
struct HitGates {
    double tip = std::numeric_limits<double>::infinity(); // to its tip
    double path = 0;                                      // to the line along which it flies
    // A crossing exactly on the player, at the scene's origin, is taken for none, except by a target that
    // is not measured from the player.
    bool isOriginAMiss = true;
};

// What a projectile can hit: a body and perhaps a wing, as they stood after their owner's last step.
struct Airframe {
    Segment body;                // nose to tail
    std::optional<Segment> wing; // left tip to right tip

    void placeBody(Point centre, Heading heading, double nose, double tail);
    // The wing lies some way ahead of the centre; its left span is negative.
    void placeWing(Point centre, Heading heading, double ahead, double left, double right);

    // Where the projectile's path crosses it. Of two crossings the one nearer to the player counts.
    std::optional<Point> hitBy(const ProjectileData& projectile, Point centre, HitGates gates) const;
};

} // namespace qv
