/*
 * Rounds premultiplied float pictures to eight-bit pixels with the alpha divided out, and copies
 * rectangles between such bitmaps.
 */
#include "bake/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Written so that NaN gives 0.
std::uint8_t toByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0F) * 255)) : 0;
}

Pixel toPixel(const Rgba& colour) {
    const std::uint8_t alpha = toByte(colour.a);
    // Leaving here avoids a division by zero. An alpha that merely rounds to 0, such as 0.001,
    // also ends up as clear black.
    if (alpha == 0)
        return {};
    return {toByte(colour.r / colour.a), toByte(colour.g / colour.a), toByte(colour.b / colour.a), alpha};
}

} // namespace

Bitmap toBitmap(const Picture& picture) {
    Bitmap bitmap(picture.width, picture.height);
    std::ranges::transform(picture.pixels, bitmap.pixels.begin(), toPixel);
    return bitmap;
}

void copyPixels(const Bitmap& source, Point from, Size area, Bitmap& target, Point to) {
    for (int y = 0; y < area.height; ++y) {
        // Only source coordinates are clamped, so the target must have room for the whole area.
        const int row = std::clamp(from.y + y, 0, source.height - 1);
        for (int x = 0; x < area.width; ++x)
            target.at(to.x + x, to.y + y) = source.at(std::clamp(from.x + x, 0, source.width - 1), row);
    }
}

} // namespace bake
