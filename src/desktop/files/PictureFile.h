#pragma once

#include "platform/Files.h"

#include <filesystem>

namespace qv {

// PNG or JPEG.
Bitmap decodePicture(const std::filesystem::path& file);
// The size alone, without pixels.
Bitmap measurePicture(const std::filesystem::path& file);

// Alpha is written as it stands, so this is for opaque pictures.
void writePng(const std::filesystem::path& file, const Bitmap& picture);

} // namespace qv
