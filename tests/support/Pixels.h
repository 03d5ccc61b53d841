#pragma once

#include "platform/Files.h"

#include <algorithm>
#include <cstdlib>

namespace qv::test {

// 0xRRGGBB, at device pixels from the top left.
inline std::uint32_t colorAt(const Bitmap& picture, int x, int y) {
    const std::size_t red = 4 * static_cast<std::size_t>(y * picture.width + x);
    return picture.pixels.at(red) << 16U | picture.pixels.at(red + 1) << 8U | picture.pixels.at(red + 2);
}

// Renderers round differently, even from one frame to the next.
inline bool isAbout(std::uint32_t color, std::uint32_t expected) {
    constexpr int TOLERANCE = 2;
    return std::ranges::all_of(std::initializer_list<unsigned>{0, 8, 16}, [&](unsigned shift) {
        return std::abs(static_cast<int>(color >> shift & 0xFFU) -
                        static_cast<int>(expected >> shift & 0xFFU)) <= TOLERANCE;
    });
}

// Of the model's pixels that are not black, the share that the picture has too.
inline double likeness(const Bitmap& picture, const Bitmap& model) {
    double lit = 0;
    double same = 0;
    for (int y = 0; y < model.height; ++y) {
        for (int x = 0; x < model.width; ++x) {
            const std::uint32_t color = colorAt(model, x, y);
            lit += color != 0;
            same += color != 0 && isAbout(colorAt(picture, x, y), color);
        }
    }
    return same / lit;
}

} // namespace qv::test
