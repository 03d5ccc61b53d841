#pragma once

#include "bake/models/DepthBuffer.h"

namespace bake::models {

// What a far light sees of a mesh.
class ShadowMap {
public:
    ShadowMap(const Mesh& mesh, Vec3 towardLight, float samplesPerPixel);

    // From 0 in full shadow to 1, for a point of the skin.
    float lightAt(Vec3 position, Vec3 normal) const;

private:
    Vec3 project(Vec3 position) const { return axes.see(position) * density - corner; }

    Axes axes;
    float density;
    Vec3 corner;
    DepthBuffer buffer{0, 0};
};

// For each vertex, the share of its sky that the rest of the mesh leaves open.
std::vector<float> measureOpenness(const Mesh& mesh);

} // namespace bake::models
