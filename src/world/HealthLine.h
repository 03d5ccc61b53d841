#pragma once

#include "display/Quad.h"
#include "world/GaugeFade.h"

namespace qv {

// The bar of the ground's health. It fades and leaves its parent, which adds it again for the next blast.
class HealthLine : public Node {
public:
    HealthLine();

    void init(double kHealth);

private:
    void onFrame();

    Ref<Quad> healthLine;
    GaugeFade fade;
};

} // namespace qv
