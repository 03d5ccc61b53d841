#pragma once

#include "bake/Picture.h"

#include <cstdint>

namespace bake {

struct Size {
    int width = 0;
    int height = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

// A colour as files hold it: eight bits a channel, not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

using Bitmap = Raster<Pixel>;

Bitmap toBitmap(const Picture& picture);

// Copies `area` pixels, starting at `from` in the source, to `to` in the target.
// Wherever the area leaves the source, the source's nearest edge pixel is repeated.
void copyPixels(const Bitmap& source, Point from, Size area, Bitmap& target, Point to);

} // namespace bake
