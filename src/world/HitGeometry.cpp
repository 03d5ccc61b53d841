/*
 * Decides where a projectile's path crosses an aircraft reduced to one or two line segments. The
 * owner places body and wing for its current pose, and hitBy then applies the cheap distance gates
 * before it solves for real crossings. Everything must be in the same scene coordinates, with the
 * player at the origin.
 */
#include "world/HitGeometry.h"

namespace qv {
namespace {

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

bool isOnSegment(double share) {
    return share >= 0 && share <= 1;
}

bool passesGates(const Segment& path, Point centre, HitGates gates) {
    if (distanceSquared(path.from, centre) >= gates.tip)
        return false;
    const Point along = path.to - path.from;
    // The squared cross product over the squared length is the squared distance from the centre to
    // the line. Multiplying by the length instead avoids a division, and a path of no length fails
    // because 0 is not below 0. So does every path while gates.path is left at 0.
    return square(cross(centre - path.from, along)) < gates.path * along.lengthSquared();
}

std::optional<Point> crossing(const Segment& part, const Segment& path, bool isOriginAMiss) {
    const std::optional<Point> point = getPointOfIntersection(part, path);
    return point && (!isOriginAMiss || point->lengthSquared() != 0) ? point : std::nullopt;
}

} // namespace

std::optional<Point> getPointOfIntersection(const Segment& first, const Segment& second) {
    const Point back = first.from - first.to;
    const Point along = second.to - second.from;
    const Point gap = first.from - second.from;
    const double d = cross(back, along);
    // Also true if either segment has no length, so the divisions below are never by zero.
    if (d == 0)
        return std::nullopt;
    // t and u are the shares of the way along first and second. For (0,0)-(4,0) and (1,-1)-(1,1),
    // d is -8, t is 0.25 and u is 0.5, which gives the point (1,0).
    const double t = cross(gap, along) / d;
    const double u = cross(back, gap) / d;
    if (!isOnSegment(t) || !isOnSegment(u))
        return std::nullopt;
    return first.from - back * t;
}

void Airframe::placeBody(Point centre, Heading heading, double nose, double tail) {
    body = {centre + heading.ahead(nose), centre - heading.ahead(tail)};
}

void Airframe::placeWing(Point centre, Heading heading, double ahead, double left, double right) {
    const Point root = centre + heading.ahead(ahead);
    wing = Segment{root + heading.right(left), root + heading.right(right)};
}

std::optional<Point> Airframe::hitBy(const ProjectileData& projectile, Point centre, HitGates gates) const {
    const Segment path{projectile.tip, projectile.origin};
    if (!passesGates(path, centre, gates))
        return std::nullopt;
    const std::optional<Point> onBody = crossing(body, path, gates.isOriginAMiss);
    const std::optional<Point> onWing = wing ? crossing(*wing, path, gates.isOriginAMiss) : std::nullopt;
    if (onBody && onWing)
        return onBody->lengthSquared() < onWing->lengthSquared() ? onBody : onWing;
    return onBody ? onBody : onWing;
}

} // namespace qv
