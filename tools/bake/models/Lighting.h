#pragma once

#include "bake/models/PaintShop.h"

namespace bake::models {

// The light that reaches one point of the skin, whatever its paint.
struct Illumination {
    Vec3 diffuse;
    Vec3 glint;       // on a fully glossy paint
    Vec3 mirrored;    // in glass
    float facing = 1; // 0 where the skin is seen edge-on

    Vec3 on(const Material& material) const;
};

// A warm sun, a cool sky, and a little light from the ground. All directions are on the airframe.
class Lighting {
public:
    Lighting(Vec3 towardSun, Vec3 towardViewer);

    Illumination at(Vec3 normal, float sunlit, float openness) const;

private:
    Vec3 sun;
    Vec3 viewer;
    Vec3 halfway;
    Vec3 skyward;
    Vec3 bounce;
};

} // namespace bake::models
