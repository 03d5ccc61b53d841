#pragma once

#include "display/Image.h"
#include "world/AssetSet.h"

namespace qv {

// A bullet's streak, hanging back from its tip. It starts hidden.
class Tracer : public Image {
public:
    explicit Tracer(AssetSet set);
};

// The bullet that an aircraft shows for one frame where it has been hit.
class BulletMark : public Tracer {
public:
    static constexpr double USUAL_LENGTH = 0.9; // of the picture

    explicit BulletMark(AssetSet set, double length = USUAL_LENGTH) : Tracer(set) { scaleY = length; }

    // The point is in the aircraft's own frame, the heading in the scene's.
    void show(Point point, double heading);
};

} // namespace qv
