#pragma once

#include "bake/Bitmap.h"

#include <span>
#include <string>

namespace bake {

// Each returns the bytes of a file.
std::string encodePng(const Bitmap& bitmap);
std::string encodeJpeg(Picture picture);               // over black
std::string encodeWav(std::span<const float> samples); // 16-bit mono; refuses samples that would clip

} // namespace bake
