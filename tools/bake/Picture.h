#pragma once

#include <cstddef>
#include <vector>

namespace bake {

// File pixels for each logical pixel of the game.
inline constexpr int SCALE = 3;

// An sRGB colour, premultiplied by its alpha; every channel runs from 0 to 1.
struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

template <typename Colour>
struct Raster {
    Raster() = default;
    Raster(int pixelsWide, int pixelsHigh)
        : width(pixelsWide), height(pixelsHigh), pixels(static_cast<std::size_t>(width) * height) {}

    Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Colour& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;
};

// An untrimmed picture, measured in file pixels.
using Picture = Raster<Rgba>;

} // namespace bake
