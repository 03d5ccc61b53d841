#pragma once

#include "display/Quad.h"
#include "world/Pool.h"

namespace qv {

// A red ring that spreads from the centre of the About page and fades.
class AboutCircle : public Pooled {
public:
    static constexpr std::string_view TEXTURE = "upgradeSunPart1_x3";
    static constexpr Color RED = 0xFF0000;

    AboutCircle();

    void init();

private:
    void onRemovedFromStage() override { endUse(); }
    void spread();
};

} // namespace qv
