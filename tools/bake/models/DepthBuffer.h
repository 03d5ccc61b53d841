#pragma once

#include "bake/models/Mesh.h"

#include <limits>

namespace bake::models {

// A grid of samples, each holding the nearest triangle drawn over it.
class DepthBuffer {
public:
    static constexpr int NOTHING = -1;

    struct Sample {
        float depth = std::numeric_limits<float>::lowest(); // larger is nearer
        int triangle = NOTHING;

        bool isEmpty() const { return triangle == NOTHING; }
    };

    DepthBuffer(int samplesWide, int samplesHigh)
        : width(samplesWide), height(samplesHigh), samples(static_cast<std::size_t>(width) * height) {}

    // `points` are the mesh's vertices, x and y in samples.
    void draw(const std::vector<Vec3>& points, const Triangle& triangle, int id);

    // Beyond an edge the buffer goes on as it ends.
    const Sample& at(int x, int y) const {
        return samples[static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * width +
                       std::clamp(x, 0, width - 1)];
    }

private:
    int width;
    int height;
    std::vector<Sample> samples;
};

// How much each corner of a triangle weighs at the centre of a sample.
class Weights {
public:
    Weights(const std::vector<Vec3>& points, const Triangle& triangle) : first(points[triangle.corners[0]]) {
        const Vec3 b = points[triangle.corners[1]] - first;
        const Vec3 c = points[triangle.corners[2]] - first;
        const float area = b.x * c.y - b.y * c.x;
        edgeOn = std::abs(area) < 1e-6F;
        const float share = edgeOn ? 0 : 1 / area;
        perX = Vec3{b.y - c.y, c.y, -b.y} * share;
        perY = Vec3{c.x - b.x, -c.x, b.x} * share;
    }

    bool isEdgeOn() const { return edgeOn; }
    Vec3 at(int x, int y) const {
        return Vec3{1, 0, 0} + perX * (x + 0.5F - first.x) + perY * (y + 0.5F - first.y);
    }

private:
    Vec3 first;
    Vec3 perX;
    Vec3 perY;
    bool edgeOn;
};

} // namespace bake::models
