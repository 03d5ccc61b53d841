/*
 * Puts pictures on the GPU and replaces them after a lost context. A page notes the generation in
 * which its texture was made; id() compares it with the current one and reads and uploads the file
 * again if they differ, so an id should be asked for at each use.
 */
#include "display/Texture.h"

#include "display/Stage.h"

namespace qv {

TexturePage::TexturePage(Gpu& gpu, const Files& files, std::string path, const Bitmap& bitmap)
    : gpu(gpu), files(files), path(std::move(path)), generation(gpu.generation()),
      texture(gpu.createTexture(bitmap)) {}

TexturePage::~TexturePage() {
    // A texture from an earlier generation went with its context.
    if (generation == gpu.generation())
        gpu.destroy(texture);
}

TextureId TexturePage::id() {
    if (generation != gpu.generation()) {
        texture = gpu.createTexture(files.readPicture(path));
        generation = gpu.generation();
    }
    return texture;
}

Texture loadPicture(const std::string& path) {
    const Bitmap bitmap = platform().files.readPicture(path);
    const auto width = static_cast<double>(bitmap.width);
    const auto height = static_cast<double>(bitmap.height);
    return {.page = std::make_shared<TexturePage>(platform().gpu, platform().files, path, bitmap),
            .uv = {0, 0, 1, 1},
            .content = {0, 0, width, height},
            .width = width,
            .height = height};
}

} // namespace qv
