/*
 * Stores the paints that a model file defines and tests whether a point lies in an emblem's shape.
 * Emblems copy their materials, so a material must be added before the emblem that uses it, and
 * redefining it later leaves that emblem unchanged. A repeated name replaces the earlier entry.
 */
#include "bake/models/PaintShop.h"

namespace bake::models {

namespace {
constexpr float USUAL_GLOSS = 0.4F;
}

bool Emblem::Shape::covers(float x, float y) const {
    // A polygon keeps a radius of 0 and fails this test everywhere; a disc has no corners and
    // skips the loop.
    bool inside = x * x + y * y < radius * radius;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 a = corners[i];
        const Vec3 b = corners[(i + 1) % corners.size()];
        // Each edge crossed on the way toward larger x flips the answer. Comparing with > on both
        // ends counts a shared corner once and leaves out level edges, which would divide by zero.
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

void PaintShop::addMaterial(const Statement& statement) {
    materials[statement.name()] = {.colour = statement.colour("colour"),
                                   .gloss = statement.number("gloss", USUAL_GLOSS),
                                   .glass = statement.number("glass", 0),
                                   .glow = statement.number("glow", 0),
                                   .opacity = statement.number("opacity", 1),
                                   .planTone = statement.number("plan", 0)};
}

void PaintShop::addEmblem(const Statement& statement) {
    Emblem emblem;
    for (const auto& child : statement.children()) {
        Emblem::Shape shape{child.lookUp(materials, child.name())};
        if (child.keyword() == "disc") {
            shape.radius = child.positive("radius", 1);
        } else if (child.keyword() == "polygon") {
            const auto xs = child.numbers("x");
            const auto ys = child.numbers("y", xs.size());
            for (std::size_t i = 0; i < xs.size(); ++i)
                shape.corners.push_back({xs[i], ys[i]});
        } else {
            child.fail("an emblem is made of discs and polygons");
        }
        emblem.shapes.push_back(std::move(shape));
    }
    emblems[statement.name()] = std::move(emblem);
}

} // namespace bake::models
