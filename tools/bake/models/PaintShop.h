#pragma once

#include "bake/models/Statement.h"

namespace bake::models {

struct Material {
    Vec3 colour;
    float gloss = 0;
    float glass = 0;    // how much sky it mirrors
    float glow = 0;     // how little it needs light
    float opacity = 1;  // below 1 it only stains what lies under it
    float planTone = 0; // how strongly a blueprint fills it in
};

// A marking in a square from -1 to 1, its top toward the nose.
struct Emblem {
    struct Shape {
        Material material;
        float radius = 0;          // of a disc about the centre
        std::vector<Vec3> corners; // of a polygon

        bool covers(float x, float y) const;
    };
    std::vector<Shape> shapes;
};

// The materials and emblems that a model file has named so far.
struct PaintShop {
    std::map<std::string, Material> materials;
    std::map<std::string, Emblem> emblems;

    void addMaterial(const Statement& statement);
    void addEmblem(const Statement& statement);
};

} // namespace bake::models
