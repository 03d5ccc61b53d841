#pragma once

#include "bake/effects/Paint.h"

#include <vector>

namespace bake::effects {

// One round lobe of a cloud of fire or smoke.
struct Billow {
    Vec centre;
    float radius = 0;
    float height = 0; // of its centre toward the viewer
    float heat = 0;
    Vec inward;      // toward the heart of the fire: that side glows, and burns away first
    float decay = 0; // 0 is whole; toward 1 only a thinning crescent is left
};

// A cloud whose lobes melt into one another, coloured by their heat.
struct Billows {
    std::vector<Billow> lobes;
    float grain = 8;      // size of the eddies, in pixels
    float roughness = 1;  // how far they push the outline, in pixels
    float softness = 0.6; // width of the outline, in pixels
    float relief = 0.2;   // how much hotter the top of a lobe is than its rim
    Vec drift;            // moves the eddies
    std::uint32_t seed = 0;

    struct Sample {
        float heat = 0;
        float coverage = 0;
    };
    Sample at(Vec point) const;
};

} // namespace bake::effects
