#pragma once

#include "display/Image.h"
#include "world/Pool.h"

namespace qv {

// An emblem that flies out from the centre of the About page, growing at first and then shrinking away.
class AboutPlane : public Pooled {
public:
    explicit AboutPlane(const Texture& emblem);

    // All emblems are of one size.
    void init(const Texture& emblem, double heading, double startDistance);

private:
    void onRemovedFromStage() override { endUse(); }
    void fly();

    Ref<Image> image;
    double decSc = 0; // of the scale, a frame
};

} // namespace qv
