#pragma once

#include "display/Texture.h"

#include <string>
#include <utility>
#include <vector>

namespace qv {

// One decoded page and the frames on it, which do not have their page yet.
struct Atlas {
    std::string imagePath;
    Bitmap bitmap;
    std::vector<std::pair<std::string, Texture>> frames;
};

// Reads a description in the "hash" layout and the picture that it names. Safe on any thread; throws an
// AssetError.
Atlas readAtlas(const Files& files, const std::string& folder, const std::string& fileName,
                double scaleFactor);

} // namespace qv
