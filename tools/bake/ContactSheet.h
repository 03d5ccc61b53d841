#pragma once

#include "bake/Frame.h"

#include <string>
#include <vector>

namespace bake {

struct SheetEntry {
    const Frame* frame = nullptr;
    std::string caption;
};

// Lays the frames out in rows on sky blue, each over a darker patch that shows its untrimmed size.
// Begins a new sheet whenever one is full.
std::vector<Bitmap> drawContactSheets(const std::vector<SheetEntry>& entries);

} // namespace bake
