/*
 * Finds how much light reaches a mesh by drawing its depth as a light sees it and comparing points
 * with that picture. The constructor fits a buffer around the projected vertices and draws the
 * triangles, and `lightAt` projects its point the same way. `measureOpenness` builds one such map
 * for each of its directions and averages the answers at every vertex.
 */
#include "bake/models/ShadowMap.h"

namespace bake::models {

namespace {

constexpr float MARGIN = 3;  // samples
constexpr float LIFT = 1.6F; // samples off the skin, so that it does not shade itself
constexpr int SKY_LIGHTS = 32;
constexpr float SKY_DENSITY = 2;
constexpr float GOLDEN_ANGLE = 2.399963F;

} // namespace

ShadowMap::ShadowMap(const Mesh& mesh, Vec3 towardLight, float samplesPerPixel)
    : axes(Axes::lookingFrom(towardLight)), density(samplesPerPixel) {
    std::vector<Vec3> points;
    points.reserve(mesh.vertices.size());
    for (const auto& vertex : mesh.vertices)
        points.push_back(project(vertex.position));
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec3::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec3::y);
    // The corner is known only now, so these points are shifted by hand, while later calls of
    // `project` subtract it themselves.
    corner = {left.x - MARGIN, top.y - MARGIN, 0};
    for (auto& point : points)
        point = point - corner;
    buffer = {static_cast<int>(right.x - corner.x + MARGIN), static_cast<int>(bottom.y - corner.y + MARGIN)};
    for (const auto& triangle : mesh.triangles)
        buffer.draw(points, triangle, 0);
}

float ShadowMap::lightAt(Vec3 position, Vec3 normal) const {
    // Dividing by the density keeps the lift at 1.6 samples: 0.8 px at 2 samples per pixel. The
    // half sample makes the integer part pick the first of the four samples around the point.
    const Vec3 point = project(position + normal * (LIFT / density)) - Vec3{0.5F, 0.5F, 0};
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    const auto lit = [&](int dx, int dy) {
        return buffer.at(x + dx, y + dy).depth < point.z + LIFT ? 1.F : 0.F;
    };
    // Blends the four verdicts, not the depths, which softens the shadow's edge: a quarter of the
    // way from a lit sample to a dark one gives 0.75.
    const auto row = [&](int dy) { return lit(0, dy) + (lit(1, dy) - lit(0, dy)) * (point.x - x); };
    return row(0) + (row(1) - row(0)) * (point.y - y);
}

std::vector<float> measureOpenness(const Mesh& mesh) {
    std::vector<float> open(mesh.vertices.size());
    // Starts just above 0, so that a vertex that faces no light divides 0 by 1e-6 and not by 0.
    std::vector<float> whole(mesh.vertices.size(), 1e-6F);
    for (int light = 0; light < SKY_LIGHTS; ++light) {
        // An even spiral over the sphere.
        const float y = 1 - (2.F * light + 1) / SKY_LIGHTS;
        // With 32 lights y runs from 0.96875 to -0.96875, so the root never meets a negative
        // number.
        const float radius = std::sqrt(1 - y * y);
        const Vec3 direction{radius * std::cos(GOLDEN_ANGLE * light), y,
                             radius * std::sin(GOLDEN_ANGLE * light)};
        const ShadowMap shadows(mesh, direction, SKY_DENSITY);
        for (std::size_t i = 0; i < open.size(); ++i) {
            const Vertex& vertex = mesh.vertices[i];
            const float facing = dot(vertex.normal, direction);
            if (facing <= 0)
                continue;
            // Lights count by how squarely they face the skin, so a fully lit vertex comes out
            // near 1 whatever its normal.
            whole[i] += facing;
            open[i] += facing * shadows.lightAt(vertex.position, vertex.normal);
        }
    }
    std::ranges::transform(open, whole, open.begin(), std::divides{});
    return open;
}

} // namespace bake::models
