#pragma once

#include "bake/models/Livery.h"
#include "bake/models/Shot.h"

namespace bake::models {

struct Part {
    std::string layer;
    Mesh mesh;
    Livery livery;
};

// A thin line just inside the outline, which sets the aircraft off against any sky.
struct Rim {
    Vec3 colour;
    float opacity = 0;
};

// Everything in one model file. art/models/README.md describes the format.
struct Model {
    explicit Model(const std::filesystem::path& file);

    std::vector<Part> parts;
    Rim rim;
    std::vector<Shot> shots;
};

} // namespace bake::models
