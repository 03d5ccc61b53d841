#pragma once

#include "platform/Files.h"

namespace qv::test {

// 0xRRGGBB, at device pixels from the top left.
inline std::uint32_t colorAt(const Bitmap& picture, int x, int y) {
    const std::size_t red = 4 * static_cast<std::size_t>(y * picture.width + x);
    return picture.pixels.at(red) << 16U | picture.pixels.at(red + 1) << 8U | picture.pixels.at(red + 2);
}

} // namespace qv::test
