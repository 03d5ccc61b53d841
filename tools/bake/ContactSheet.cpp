/*
 * Draws frames with their captions on as many sheets as they need. Layout comes first and fixes
 * each cell's corner and each sheet's final size. Cairo then paints the ground, patches and
 * captions, and the frames are blended on top as eight-bit pixels. Cells point into the caller's
 * entries, which must stay in place until the sheets are drawn.
 */
#include "bake/ContactSheet.h"

#include "bake/Canvas.h"

#include <algorithm>

namespace bake {
namespace {

constexpr Size SHEET = {1900, 1900};
constexpr int GAP = 8;
constexpr int CAPTION_HEIGHT = 16;
constexpr int LETTER_WIDTH = 7;
constexpr double FONT_SIZE = 13;

struct Cell {
    const SheetEntry* entry = nullptr;
    Point corner;
};

struct Layout {
    Size size;
    std::vector<Cell> cells;
};

// The width of a caption is estimated from its bytes, not measured. A frame of 100 by 50 with a
// 20-byte caption takes max(100, 140) + 8 = 148 by 50 + 16 + 8 = 74.
Size cellSize(const SheetEntry& entry) {
    const int captionWidth = static_cast<int>(entry.caption.size()) * LETTER_WIDTH;
    return {std::max(entry.frame->untrimmed.width, captionWidth) + GAP,
            entry.frame->untrimmed.height + CAPTION_HEIGHT + GAP};
}

std::vector<Layout> layOut(const std::vector<SheetEntry>& entries) {
    std::vector<Layout> sheets;
    Point next;
    for (const SheetEntry& entry : entries) {
        const Size cell = cellSize(entry);
        // A new row starts below the tallest cell so far, since the sheet's height already
        // includes that cell's gap. This must precede the height test, which needs the row's final
        // y.
        if (!sheets.empty() && next.x + cell.width > SHEET.width)
            next = {GAP, sheets.back().size.height};
        if (sheets.empty() || next.y + cell.height > SHEET.height) {
            sheets.emplace_back();
            next = {GAP, GAP};
        }
        auto& [size, cells] = sheets.back();
        cells.push_back({&entry, next});
        next.x += cell.width;
        // The sheet is only as large as its cells require. A cell larger than SHEET is still
        // placed, and stretches its sheet beyond that limit.
        size = {std::max(size.width, next.x), std::max(size.height, next.y + cell.height)};
    }
    return sheets;
}

Bitmap drawGround(const Layout& layout) {
    const Canvas canvas(layout.size);
    cairo_t* cairo = canvas.context();
    cairo_set_source_rgb(cairo, 0.16, 0.53, 0.85);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, TYPEFACE, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, FONT_SIZE);
    for (const auto& [entry, corner] : layout.cells) {
        const Size size = entry->frame->untrimmed;
        cairo_set_source_rgb(cairo, 0.1, 0.45, 0.78);
        cairo_rectangle(cairo, corner.x, corner.y, size.width, size.height);
        cairo_fill(cairo);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_move_to(cairo, corner.x, corner.y + size.height + FONT_SIZE);
        cairo_show_text(cairo, entry->caption.c_str());
    }
    return toBitmap(canvas.picture());
}

void drawFrame(const Frame& frame, Point corner, Bitmap& sheet) {
    for (int y = 0; y < frame.bitmap.height; ++y) {
        for (int x = 0; x < frame.bitmap.width; ++x) {
            const Pixel top = frame.bitmap.at(x, y);
            Pixel& ground = sheet.at(corner.x + frame.offset.x + x, corner.y + frame.offset.y + y);
            // The ground is opaque, so its alpha stays as it is. With ground 200, top 100 and
            // alpha 128, the step is -12800 / 255 = -50, which gives 150.
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                ground.*channel += (top.*channel - ground.*channel) * top.a / 255;
        }
    }
}

} // namespace

std::vector<Bitmap> drawContactSheets(const std::vector<SheetEntry>& entries) {
    std::vector<Bitmap> sheets;
    for (const Layout& layout : layOut(entries)) {
        sheets.push_back(drawGround(layout));
        for (const auto& [entry, corner] : layout.cells)
            drawFrame(*entry->frame, corner, sheets.back());
    }
    return sheets;
}

} // namespace bake
