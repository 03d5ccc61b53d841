/*
 * Owns a Cairo image surface with its context, and copies what was drawn there into a float
 * picture.
 */
#include "bake/Canvas.h"

#include <cstring>

namespace bake {

Canvas::Canvas(Size size)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height)),
      cairo(cairo_create(surface)) {}

Canvas::~Canvas() {
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

Picture Canvas::picture() const {
    // Cairo may hold drawing back until a flush, so this must come before the pixels are read.
    cairo_surface_flush(surface);
    Picture result(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    for (int y = 0; y < result.height; ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < result.width; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
            // ARGB32 is a native-endian word with alpha in its top byte. Its colours are
            // premultiplied, as in Rgba, so they need only scaling.
            const auto channel = [argb](int shift) {
                return static_cast<float>((argb >> shift) & 0xFF) / 255;
            };
            result.at(x, y) = {channel(16), channel(8), channel(0), channel(24)};
        }
    }
    return result;
}

} // namespace bake
