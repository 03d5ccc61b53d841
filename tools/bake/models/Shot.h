#pragma once

#include "bake/models/Statement.h"

namespace bake::models {

enum class Style { LIT, BLUEPRINT, FILLED };

// What a shot does with one layer of its model.
enum class Role {
    ABSENT,
    SHOWN,
    OVERLAPPING, // appears where it lies in front of a shown layer, so that clips can be stacked in any order
    MASKING      // cuts away what lies behind it
};

// One texture taken of a model: a still, or the frames of a roll.
struct Shot {
    explicit Shot(const Statement& statement);

    // The airframe rolls about its long axis, nose up, from the side view at 0 degrees; then the picture
    // turns.
    Axes axes(int frame) const;
    // The direction of the sun, on the airframe.
    Vec3 sunDirection(int frame) const;
    Role roleOf(const std::string& layer) const;

    std::string name;
    std::vector<std::string> folders;
    std::map<std::string, Role> roles;
    Style style;
    Vec3 tint;
    int frames;
    float firstRoll; // degrees
    float rollStep;
    float turn;    // degrees clockwise
    float sunSide; // 1 lights the side that is uppermost in flight to the right, -1 the other, 0 neither
    float zoom;
    float centreY; // the point of the long axis that lies on the pivot
    Vec3 size;     // logical pixels
    Vec3 pivot;
};

} // namespace bake::models
