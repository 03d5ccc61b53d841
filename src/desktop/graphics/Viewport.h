#pragma once

#include "platform/Device.h"

namespace qv {

// The part of a surface that shows the game, in the surface's pixels. It is centred, so its top and
// bottom margins are the same.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

// The largest area of the screen's shape that fits on the surface.
Viewport letterbox(ScreenSize screen, ScreenSize surface);

} // namespace qv
