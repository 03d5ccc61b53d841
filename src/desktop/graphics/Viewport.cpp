/*
 * Fits one shape inside another at the largest equal scale and splits the spare space into
 * margins.
 */
#include "desktop/graphics/Viewport.h"

#include <algorithm>
#include <cmath>

namespace qv {

Viewport letterbox(ScreenSize screen, ScreenSize surface) {
    const double scale = std::min(static_cast<double>(surface.width) / screen.width,
                                  static_cast<double>(surface.height) / screen.height);
    // Never zero, since InputEvents::touch() divides by these sizes.
    const int width = std::max(1, static_cast<int>(std::lround(screen.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(screen.height * scale)));
    // A 90x160 screen on a 200x160 surface gives x = 55.
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

} // namespace qv
