/*
 * Turns a statement into a mesh. `buildShape` picks a builder by keyword; each builder supplies a
 * profile, which is a series of cuts along the part, and a function that places points on the ring
 * around a cut. `loft` joins the rings with triangles and derives the normals from neighbouring
 * points. Copies are made last, first in a line, then around the long axis, then mirrored, so each
 * step multiplies all that the earlier ones made.
 */
#include "bake/models/Shapes.h"

#include "bake/models/Profile.h"

namespace bake::models {

namespace {

constexpr int BODY_SIDES = 28;
constexpr int WING_SIDES = 24;
constexpr int ROD_SIDES = 8;
constexpr int BLOB_SIDES = 16;
constexpr float LEAST_TIP_ROUNDING = 0.4F; // px; closes a square-cut tip
constexpr float AEROFOIL_PEAK = 0.3849F;   // the largest value of sqrt(c) (1 - c)

// Joins a ring of points around every cut. The rings run clockwise, seen from the part's start.
template <typename SpotOnRing>
Mesh loft(const Profile& profile, int sides, SpotOnRing spotOnRing) {
    Mesh mesh;
    // Sides vary fastest, so a point's index is cut * sides + side. The index arithmetic below
    // depends on this order.
    for (const auto& cut : profile.cuts())
        for (int side = 0; side < sides; ++side) {
            const Spot spot = spotOnRing(cut, 2 * PI * side / sides);
            mesh.vertices.push_back({spot.position, {}, spot});
        }
    for (int here = 0; here + sides < std::ssize(mesh.vertices); ++here) {
        // Wraps within the ring: with 8 sides, point 15 is the last of the second ring and its
        // next is 8, not 16.
        const int next = here - here % sides + (here + 1) % sides;
        mesh.triangles.push_back({{here, next, next + sides}});
        mesh.triangles.push_back({{here, next + sides, here + sides}});
    }
    const int last = static_cast<int>(mesh.vertices.size()) - 1;
    for (int here = 0; here <= last; ++here) {
        // An index beyond the first or last ring yields the point itself, so end rings take their
        // direction from the one neighbour they have. This needs `unit` to accept a zero vector.
        const auto at = [&](int index) {
            return mesh.vertices[index >= 0 && index <= last ? index : here].position;
        };
        const int ring = here - here % sides;
        const Vec3 around = unit(at(ring + (here + 1) % sides) - at(here)) +
                            unit(at(here) - at(ring + (here + sides - 1) % sides));
        const Vec3 along = unit(at(here + sides) - at(here)) + unit(at(here) - at(here - sides));
        // Points outward only while the rings keep their direction of turn; a builder that runs
        // them the other way, or a swap of the two factors, turns the normals inward.
        mesh.vertices[here].normal = unit(cross(around, along));
    }
    return mesh;
}

// Children with another keyword are passed over, so a misspelt one shows up only as too few rows
// in `readProfile`.
std::vector<Profile::Row> readRows(const Statement& statement, const std::string& keyword,
                                   std::size_t columns) {
    std::vector<Profile::Row> rows;
    for (const auto& child : statement.children())
        if (child.keyword() == keyword)
            rows.push_back(child.row(columns));
    return rows;
}

Profile readProfile(const Statement& statement, std::vector<Profile::Row> rows,
                    const std::string& usualEdges) {
    // Equal distances count as out of order too: sections at 0, 5, 5 are refused.
    const auto outOfOrder = [](const auto& a, const auto& b) { return b[0] <= a[0]; };
    if (rows.size() < 2 || std::ranges::adjacent_find(rows, outOfOrder) != rows.end())
        statement.fail("needs two or more sections, each further along than the last");
    static const std::map<std::string, bool> IS_CURVED{{"curved", true}, {"straight", false}};
    const auto rounding = statement.has("round") ? statement.numbers("round", 2) : std::vector{0.F, 0.F};
    return {std::move(rows), statement.lookUp(IS_CURVED, statement.text("edges", usualEdges)), rounding[0],
            rounding[1]};
}

// Rows of y, half width, top and bottom. A squareness of 2 gives ellipses, more gives boxes.
Mesh loftBody(const Profile& profile, int sides, float squareness, Vec3 origin) {
    // The power is taken of the absolute value because a negative base with a fractional exponent
    // gives NaN. At squareness 4 the exponent is 0.5, so the 0.707 of a 45 degree point grows to
    // 0.841 and pushes the corner out.
    const auto squared = [=](float v) { return std::copysign(std::pow(std::abs(v), 2 / squareness), v); };
    return loft(profile, sides, [&](const Profile::Cut& cut, float angle) {
        const float halfWidth = cut.row[1] * cut.fullness;
        const float halfHeight = (cut.row[2] - cut.row[3]) / 2 * cut.fullness;
        const Vec3 centre = origin + Vec3{0, cut.row[0], (cut.row[2] + cut.row[3]) / 2};
        const Vec3 outward{halfWidth * squared(std::sin(angle)), 0, halfHeight * squared(std::cos(angle))};
        // The spot holds the degrees from the top, the same on both flanks (270 becomes 90), and
        // the degrees that one pixel spans, about 5.7 at a radius of 10. The floor of 0.5 avoids
        // dividing by 0 where a ring closes to a point.
        return Spot{centre + outward, std::min(angle, 2 * PI - angle) / DEGREE,
                    1 / (DEGREE * std::max(length(outward), 0.5F))};
    });
}

Mesh body(const Statement& statement) {
    return loftBody(readProfile(statement, readRows(statement, "station", 4), "curved"), BODY_SIDES,
                    statement.positive("square", 2), statement.has("at") ? statement.point("at") : Vec3{});
}

Mesh blob(const Statement& statement) {
    const Vec3 radius = statement.point("radii");
    if (std::min({radius.x, radius.y, radius.z}) <= 0)
        statement.fail("'radii' must be above 0");
    // Two equal sections, 2 * radius.y apart. Each end is rounded by radius.y, so the two
    // roundings meet in the middle.
    const Profile profile{
        {{-radius.y, radius.x, radius.z, -radius.z}, {radius.y, radius.x, radius.z, -radius.z}},
        false,
        radius.y,
        radius.y};
    return loftBody(profile, BLOB_SIDES, statement.positive("square", 2), statement.point("at"));
}

Mesh rod(const Statement& statement) {
    const Vec3 from = statement.point("from");
    const Vec3 run = statement.point("to") - from;
    if (length(run) == 0)
        statement.fail("has no length");
    const float radius = statement.positive("radius", 0.35F);
    // The third axis runs along the rod, so a cut's distance goes into the third coordinate and
    // its ring into the other two.
    const Axes axes = Axes::lookingFrom(run);
    return loft(
        {{{0}, {length(run)}}, false, radius / 2, radius / 2}, ROD_SIDES,
        [&](const Profile::Cut& cut, float angle) {
            const float reach = radius * cut.fullness;
            return Spot{from + axes.unsee({reach * std::cos(angle), reach * std::sin(angle), cut.row[0]})};
        });
}

// Ribs of w, u, leading edge, trailing edge and thickness. A fin is a wing whose ribs climb.
Mesh wing(const Statement& statement) {
    enum Column { SPAN, W, U, LEAD, TRAIL, THICKNESS };
    auto ribs = readRows(statement, "rib", 5);
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        // Profiles are ordered by their first column, so each rib gets its distance along the wing
        // there, summed from rib to rib. Ribs at w,u of 0,0 and 3,4 lie 5 apart, and a fin with
        // constant w still moves forward.
        ribs[i].insert(ribs[i].begin(), 0);
        if (i > 0)
            ribs[i][SPAN] =
                ribs[i - 1][SPAN] + std::hypot(ribs[i][W] - ribs[i - 1][W], ribs[i][U] - ribs[i - 1][U]);
    }
    Profile profile = readProfile(statement, ribs, "straight");
    profile.endRounding = std::max(profile.endRounding, LEAST_TIP_ROUNDING);
    // At right angles to the line from the first rib to the last. A flat wing that runs toward +w
    // gets +u, a fin that climbs gets -w. Reversing the ribs reverses this as well, which keeps
    // the normals of `loft` outward.
    const Vec3 up = unit({ribs.front()[U] - ribs.back()[U], 0, ribs.back()[W] - ribs.front()[W]});
    return loft(profile, WING_SIDES, [&](const Profile::Cut& cut, float angle) {
        const auto& rib = cut.row;
        // Runs from 0 at the leading edge to 1 at the trailing edge, then back along the other
        // face. The cosine crowds the points near both edges.
        const float share = (1 - std::cos(angle)) / 2;
        const float chord = (rib[TRAIL] - rib[LEAD]) * cut.fullness;
        // Dividing by the peak makes each face rise by half the thickness at its highest, where
        // share is 1/3, so the two together give the rib's full thickness.
        const float rise = std::sqrt(share) * (1 - share) / AEROFOIL_PEAK * rib[THICKNESS] / 2 * cut.fullness;
        // The chord shrinks about its middle, so a rounded tip closes toward mid-chord and not
        // toward the leading edge.
        const Vec3 onChord{rib[W], (rib[LEAD] + rib[TRAIL]) / 2 + (share - 0.5F) * chord, rib[U]};
        return Spot{onChord + up * (angle < PI ? -rise : rise), share, 1 / std::max(chord, 0.5F)};
    });
}

// The mesh with `count` - 1 copies, each moved by `move` once more than the last.
template <typename Move>
Mesh multiplied(Mesh copy, int count, Move move) {
    Mesh all = copy;
    for (int i = 1; i < count; ++i) {
        // The same copy is moved again on each pass, so the moves add up: the third mesh has been
        // moved twice. A count of 1 returns the mesh unchanged.
        std::for_each(copy.vertices.begin(), copy.vertices.end(), move);
        all.append(copy, 0);
    }
    return all;
}

} // namespace

Mesh buildShape(const Statement& statement) {
    static const std::map<std::string, Mesh (*)(const Statement&)> BUILDERS{
        {"body", body}, {"blob", blob}, {"rod", rod}, {"wing", wing}};
    static const std::map<std::string, int> SIDES{{"one", 1}, {"both", 2}};
    Mesh mesh = statement.lookUp(BUILDERS, statement.keyword())(statement);

    const Vec3 step = statement.has("every") ? statement.point("every") : Vec3{};
    mesh = multiplied(mesh, statement.count("times"), [&](Vertex& v) { v.position = v.position + step; });

    const int spokes = statement.count("around");
    const float turn = 2 * PI / spokes;
    // A rotation about y, the long axis. With 4 spokes the point 1,0,0 goes to 0,0,-1.
    const Axes turned{{std::cos(turn), 0, std::sin(turn)}, {0, 1, 0}, {-std::sin(turn), 0, std::cos(turn)}};
    mesh = multiplied(mesh, spokes, [&](Vertex& v) {
        v = {turned.see(v.position), turned.see(v.normal), v.spot};
    });

    // Normals are mirrored along with positions instead of being worked out again, because a
    // mirrored ring turns the other way and the formula in `loft` would point them inward.
    const Vec3 mirror{-1, 1, 1};
    return multiplied(mesh, statement.lookUp(SIDES, statement.text("sides", "one")), [&](Vertex& v) {
        v = {v.position * mirror, v.normal * mirror, v.spot};
    });
}

} // namespace bake::models
