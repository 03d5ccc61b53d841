#pragma once

#include "display/Geometry.h"
#include "platform/Gpu.h"

#include <memory>
#include <string>

namespace qv {

// One picture file on the GPU. No copy of its pixels is kept: after a lost context it is read again.
class TexturePage {
public:
    TexturePage(Gpu& gpu, const Files& files, std::string path, const Bitmap& bitmap);
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    ~TexturePage();

    TextureId id();

private:
    Gpu& gpu;
    const Files& files;
    std::string path;
    int generation;
    TextureId texture;
};

// A part of a page, which it keeps alive.
struct Texture {
    std::shared_ptr<TexturePage> page;
    Rect uv;           // on the page, 0..1
    Rect content;      // where the trimmed pixels lie within the untrimmed picture, logical px
    double width = 0;  // untrimmed, logical px
    double height = 0; // likewise
};

// A whole picture file at one logical pixel for each of its own. Throws an AssetError.
Texture loadPicture(const std::string& path);

} // namespace qv
