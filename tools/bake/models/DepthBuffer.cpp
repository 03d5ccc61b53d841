/*
 * Rasterises one triangle into the grid. Its bounding box, clipped to the buffer, limits the
 * samples visited; the corner weights then tell whether a sample's centre lies inside and how deep
 * the triangle is there.
 */
#include "bake/models/DepthBuffer.h"

namespace bake::models {

namespace {
constexpr float OVERLAP = 1e-4F; // keeps rounding from opening cracks between triangles
}

void DepthBuffer::draw(const std::vector<Vec3>& points, const Triangle& triangle, int id) {
    const Vec3 a = points[triangle.corners[0]];
    const Vec3 b = points[triangle.corners[1]];
    const Vec3 c = points[triangle.corners[2]];
    // Sample x has its centre at x + 0.5, so corners from 2.6 to 4.6 visit samples 3 and 4. The
    // extra thousandth keeps a centre that lies right on the border.
    const int left = std::max(static_cast<int>(std::min({a.x, b.x, c.x}) + 0.499F), 0);
    const int right = std::min(static_cast<int>(std::max({a.x, b.x, c.x}) + 0.501F), width);
    const int top = std::max(static_cast<int>(std::min({a.y, b.y, c.y}) + 0.499F), 0);
    const int bottom = std::min(static_cast<int>(std::max({a.y, b.y, c.y}) + 0.501F), height);
    if (left >= right || top >= bottom)
        return;
    const Weights weights(points, triangle);
    if (weights.isEdgeOn())
        return;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Vec3 weight = weights.at(x, y);
            if (std::min({weight.x, weight.y, weight.z}) < -OVERLAP)
                continue;
            const float depth = dot(weight, {a.z, b.z, c.z});
            Sample& sample = samples[static_cast<std::size_t>(y) * width + x];
            // At equal depth the triangle drawn first stays.
            if (depth > sample.depth)
                sample = {depth, id};
        }
}

} // namespace bake::models
