#pragma once

#include "display/Quad.h"
#include "world/GaugeFade.h"

namespace qv {

// A bar of health, by default the ground's. It fades and leaves its parent, which adds it again for the
// next blow.
class HealthLine : public Node {
public:
    HealthLine();

    void init(double kHealth);

protected:
    HealthLine(const Ref<Quad>& background, const Ref<Quad>& bar);

private:
    void onFrame();

    Ref<Quad> healthLine;
    GaugeFade fade;
};

} // namespace qv
