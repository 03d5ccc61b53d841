#pragma once

#include "bake/Bitmap.h"

#include <cairo.h>

namespace bake {

inline constexpr const char* TYPEFACE = "League Spartan";

// A transparent Cairo surface with its drawing context.
class Canvas {
public:
    explicit Canvas(Size size);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* context() const { return cairo; }
    Picture picture() const;

private:
    cairo_surface_t* surface;
    cairo_t* cairo;
};

} // namespace bake
