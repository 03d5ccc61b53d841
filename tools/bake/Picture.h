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

// An untrimmed picture, measured in file pixels.
struct Picture {
    Picture() = default;
    Picture(int pixelsWide, int pixelsHigh)
        : width(pixelsWide), height(pixelsHigh), pixels(static_cast<std::size_t>(width) * height) {}

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

} // namespace bake
