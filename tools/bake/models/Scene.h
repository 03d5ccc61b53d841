#pragma once

#include "bake/models/Model.h"

namespace bake::models {

// The parts of a model that take part in one shot, joined into one mesh.
struct Scene {
    Scene(const Model& model, const Shot& shot);

    const Model& model;
    const Shot& shot;
    std::vector<Role> roles; // for each part of the model
    Mesh mesh;
    std::vector<float> openness; // for each vertex
};

} // namespace bake::models
