#pragma once

#include "display/Node.h"
#include "world/Events.h"

#include <optional>

namespace qv {

enum class Edge { Right, Left, Bottom, Top };

struct EdgePoint {
    Edge edge = Edge::Right;
    Point point;
};

struct EdgeRule {
    double margin = 0; // how far beyond an edge the object must be
    bool skipsBottom = false;
};

// Where the line from an object beyond the screen to the centre crosses the screen's edge.
std::optional<EdgePoint> findEdgePoint(Point object, EdgeRule rule);

// An object's side of its off-screen arrow: sends OUT_OF_BOUNDS in its owner's name.
class EdgeArrow {
public:
    EdgeArrow(Node& owner, int slot) : sender(&owner), arrowData{.slot = slot} {}

    // One frame: shows the arrow while the owner is out, and hides it once when it is back. True while out.
    bool track(EdgeRule rule, double angle);

    void show(Point point, double angle);
    void hide();
    void hideIfShown();
    // The slot's arrow never grows again in this battle.
    void hideForGood();

    bool isShown() const { return arrowData.angle.has_value(); }

private:
    Node* sender;
    ArrowData arrowData;
};

} // namespace qv
