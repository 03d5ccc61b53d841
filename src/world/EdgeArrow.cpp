/*
 * Finds where an object beyond the screen should be pointed at, and reports it as arrow events.
 * The angle kept in arrowData also serves as the mark that an arrow is showing, so track sends one
 * hide when the object returns.
 */
#include "world/EdgeArrow.h"

#include "app/Global.h"
#include "world/HitGeometry.h"

namespace qv {

std::optional<EdgePoint> findEdgePoint(Point object, EdgeRule rule) {
    const double hw = global.halfStageWidth;
    const double hh = global.halfStageHeight;
    const double top = -hh + global.longScreenArrowDY;

    struct Candidate {
        Edge edge;
        bool isBeyond;
        Segment segment;
    };
    const std::array<Candidate, 4> candidates{{
        {Edge::Right, object.x - rule.margin > hw, {{hw, top}, {hw, hh}}},
        {Edge::Left, object.x + rule.margin < -hw, {{-hw, top}, {-hw, hh}}},
        {Edge::Bottom, !rule.skipsBottom && object.y - rule.margin > hh, {{-hw, hh}, {hw, hh}}},
        {Edge::Top, object.y + rule.margin < -hh, {{-hw, top}, {hw, top}}},
    }};

    // Measured along the edge, the point lies on it exactly.
    for (const auto& [edge, isBeyond, segment] : candidates)
        if (isBeyond)
            if (const std::optional<Point> point = getPointOfIntersection(segment, {object, {}}))
                return EdgePoint{edge, *point};
    return std::nullopt;
}

bool EdgeArrow::track(EdgeRule rule, double angle) {
    const std::optional<EdgePoint> found = findEdgePoint(sender->position(), rule);
    if (found)
        show(found->point, angle);
    else
        hideIfShown();
    return found.has_value();
}

void EdgeArrow::show(Point point, double angle) {
    arrowData.point = point;
    arrowData.angle = angle;
    arrowData.isFinal = false;
    sender->send(OUT_OF_BOUNDS, arrowData);
}

void EdgeArrow::hide() {
    arrowData.angle.reset();
    sender->send(OUT_OF_BOUNDS, arrowData);
}

void EdgeArrow::hideIfShown() {
    if (isShown())
        hide();
}

// Sent even when no arrow is showing, since the event also carries isFinal.
void EdgeArrow::hideForGood() {
    arrowData.isFinal = true;
    hide();
}

} // namespace qv
