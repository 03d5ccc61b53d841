/*
 * Draws a texture's trimmed content through the quad it extends, while the quad's area keeps the
 * untrimmed size for whoever measures it.
 */
#include "display/Image.h"

#include "display/Renderer.h"

namespace qv {

Image::Image(const Texture& texture, Color tint)
    : Quad(texture.width, texture.height, tint), shown(texture) {}

void Image::setTexture(const Texture& texture) {
    shown = texture;
    area = {0, 0, texture.width, texture.height};
}

void Image::draw(Renderer& renderer, const DrawState& state) const {
    renderer.drawQuad(state, shown.content, corners, &shown);
}

} // namespace qv
