#pragma once

#include "bake/Bitmap.h"

#include <string>
#include <vector>

namespace bake {

// A drawn picture without its empty surroundings.
struct Frame {
    std::string name;
    Bitmap bitmap;
    Point offset; // of the bitmap within the untrimmed picture
    Size untrimmed;
};

// All the frames of one still or sequence.
using Frames = std::vector<Frame>;

// Keeps one transparent pixel round the content, wherever the picture has room for it, so that filtering
// can soften the outline. An empty picture keeps a single pixel.
Frame trim(std::string name, const Picture& picture);

} // namespace bake
