#pragma once

#include "display/MovieClip.h"

namespace qv {

// A spinning propeller, centred, with its blades up and down. Stopped, it shows a still blade.
class Propeller : public MovieClip {
public:
    // The first is from the shared textures, and stops when a menu page comes to rest.
    enum class Style { Player, Fighter, Bomber };

    // The rotation that lays it across an aircraft drawn nose up.
    static constexpr double ACROSS_THE_NOSE = -1.57075;

    explicit Propeller(Style style, int fr = 0);
};

} // namespace qv
