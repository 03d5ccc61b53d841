#pragma once

#include "bake/models/Vec3.h"

#include <array>
#include <vector>

namespace bake::models {

// Where a point lies for the painter. The copies of a mirrored or repeated part keep the original's.
struct Spot {
    Vec3 position;
    float girth = 0;     // the share of a wing's chord, or the degrees from a body's spine
    float girthUnit = 1; // how much `girth` changes over one pixel
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Spot spot;
};

struct Triangle {
    std::array<int, 3> corners{};
    int part = 0;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    void append(const Mesh& other, int part) {
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        for (const auto& [corners, ownPart] : other.triangles)
            triangles.push_back({{corners[0] + first, corners[1] + first, corners[2] + first}, part});
    }
};

} // namespace bake::models
