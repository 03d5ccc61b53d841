/*
 * Cuts a picture down to its visible content plus a margin, and records where the cut-out lay and
 * how large the whole was.
 */
#include "bake/Frame.h"

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

constexpr int MARGIN = 1;

struct Bounds {
    Point first;
    Point last;
};

Bounds boundsWithMargin(const Bitmap& bitmap) {
    // The bounds start inside out, so the first visible pixel sets both corners, and a last.x
    // still at -1 means that none was found.
    Bounds content{.first = {bitmap.width, bitmap.height}, .last = {-1, -1}};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a == 0)
                continue;
            content.first = {std::min(content.first.x, x), std::min(content.first.y, y)};
            content.last = {std::max(content.last.x, x), y};
        }
    }
    if (content.last.x < 0)
        return {};
    // Both corners are inclusive. Content in columns 3 to 5 of a picture 10 wide keeps 2 to 6,
    // which trim turns into a width of 6 - 2 + 1 = 5.
    return {.first = {std::max(content.first.x - MARGIN, 0), std::max(content.first.y - MARGIN, 0)},
            .last = {std::min(content.last.x + MARGIN, bitmap.width - 1),
                     std::min(content.last.y + MARGIN, bitmap.height - 1)}};
}

} // namespace

Frame trim(std::string name, const Picture& picture) {
    if (picture.pixels.empty())
        throw std::runtime_error("the picture has no size");

    const Bitmap whole = toBitmap(picture);
    const auto [first, last] = boundsWithMargin(whole);
    Bitmap kept(last.x - first.x + 1, last.y - first.y + 1);
    copyPixels(whole, first, {kept.width, kept.height}, kept, {});
    return {std::move(name), std::move(kept), first, {whole.width, whole.height}};
}

} // namespace bake
