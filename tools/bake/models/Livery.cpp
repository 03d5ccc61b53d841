/*
 * Reads the paint of one part and tells which material shows at a given spot. The constructor
 * sorts the child statements into patches and stamps, and at() lays them over the base, patches
 * before stamps and each group in file order, so later paint covers earlier. Materials and emblems
 * are copied out of the shop, which is not needed once the livery is built.
 */
#include "bake/models/Livery.h"

namespace bake::models {

namespace {

constexpr float USUAL_LINE_WIDTH = 0.3F; // px

// On a wing seen edge-on an emblem would only be speckle, so it fades as the skin turns away.
constexpr Range EMBLEM_FADE{0.14F, 0.34F};

// These numbers index the `values` array in Patch::covers, so the two orders must agree.
enum Coordinate { Y, W, U, GIRTH };

struct CoordinateName {
    const char* option;
    Coordinate coordinate;
};
constexpr CoordinateName COORDINATE_NAMES[]{{"y", Y}, {"w", W}, {"u", U}, {"chord", GIRTH}, {"angle", GIRTH}};

// Full opacity replaces the whole coat, glass and glow included. A stain leaves those two as they
// were and dulls the gloss: at an opacity of 0.25, three quarters of it remain.
void layOn(Material& coat, const Material& paint, float opacity) {
    if (opacity >= 1) {
        coat = paint;
        return;
    }
    coat.colour = mix(coat.colour, paint.colour, opacity);
    coat.gloss *= 1 - opacity;
    coat.planTone = std::max(coat.planTone, paint.planTone);
}

} // namespace

Livery::Livery(const Statement& part, const PaintShop& shop)
    : base(part.lookUp(shop.materials, part.name())) {
    // Cross-sections stand among the same children but are no paint, so they are passed over here,
    // while an unknown keyword is an error.
    const std::string sectionKeyword = part.keyword() == "wing" ? "rib" : "station";
    for (const auto& child : part.children()) {
        if (child.keyword() == "paint")
            patches.push_back(readPatch(child, shop));
        else if (child.keyword() == "stamp")
            stamps.push_back(readStamp(child, shop));
        else if (child.keyword() != sectionKeyword)
            child.fail("'" + child.keyword() + "' does not belong under '" + part.keyword() + "'");
    }
}

Livery::Patch Livery::readPatch(const Statement& statement, const PaintShop& shop) {
    Patch patch{.material = statement.lookUp(shop.materials, statement.name()),
                .halfLineWidth = statement.positive("width", USUAL_LINE_WIDTH) / 2,
                .sweep = statement.number("sweep", 0),
                .rake = statement.number("rake", 0)};
    for (const auto& [option, coordinate] : COORDINATE_NAMES)
        if (statement.has(option))
            patch.limits.push_back({coordinate, statement.ranges(option)});
    if (patch.limits.empty())
        statement.fail("paint needs a place: y, w, u, chord or angle");

    // Repeats run along the first coordinate given, in the order above.
    auto& ranges = patch.limits.front().ranges;
    // The count is taken before the loop appends to the same list. Later rounds read the copies
    // made by earlier ones: 10 to 12 with a period of 5, three times, adds 15 to 17 and from that
    // 20 to 22.
    const std::size_t inOnePeriod = ranges.size();
    const float period = statement.number("every", 0);
    for (std::size_t i = 0; i < inOnePeriod * (statement.count("times") - 1); ++i)
        ranges.push_back({ranges[i].from + period, ranges[i].to + period});
    return patch;
}

Livery::Stamp Livery::readStamp(const Statement& statement, const PaintShop& shop) {
    // Giving `u` places the emblem by height on the flank; without it the place is measured
    // outboard, by `w`.
    const bool onFlank = statement.has("u");
    return {statement.lookUp(shop.emblems, statement.name()), onFlank,
            statement.number(onFlank ? "u" : "w", 0), statement.number("y", 0),
            statement.positive("radius", 1)};
}

bool Livery::Patch::covers(const Spot& spot) const {
    const float w = std::abs(spot.position.x);
    const float u = spot.position.z;
    // Sweep and rake slant the y limits: with a sweep of 0.5, a patch from y 10 to 12 covers 12 to
    // 14 at 4 px outboard. The absolute x paints both sides alike.
    const float values[]{spot.position.y - sweep * w - rake * u, w, u, spot.girth};
    return std::ranges::all_of(limits, [&](const Limit& limit) {
        const float value = values[limit.coordinate];
        // Line widths are in pixels but girth is a share or an angle, so the margin is converted.
        // Only a range without length gets one: a line at y 10 with a width of 0.3 covers 9.85 to
        // 10.15.
        const float halfLine = halfLineWidth * (limit.coordinate == GIRTH ? spot.girthUnit : 1);
        return std::ranges::any_of(limit.ranges, [&](Range range) {
            const float margin = range.from == range.to ? halfLine : 0;
            return value >= range.from - margin && value <= range.to + margin;
        });
    });
}

Material Livery::at(const Spot& spot, float facing) const {
    Material coat = base;
    for (const auto& patch : patches)
        if (patch.covers(spot))
            layOn(coat, patch.material, patch.material.opacity);
    for (const auto& stamp : stamps) {
        const float aft = (spot.position.y - stamp.y) / stamp.radius;
        const float across =
            ((stamp.onFlank ? spot.position.z : std::abs(spot.position.x)) - stamp.across) / stamp.radius;
        // Whatever a shape draws beyond the emblem's square is cut off here.
        if (std::abs(aft) > 1 || std::abs(across) > 1)
            continue;
        for (const auto& shape : stamp.emblem.shapes)
            if (shape.covers(across, aft))
                layOn(coat, shape.material,
                      shape.material.opacity * smoothStep(EMBLEM_FADE.from, EMBLEM_FADE.to, facing));
    }
    return coat;
}

} // namespace bake::models
