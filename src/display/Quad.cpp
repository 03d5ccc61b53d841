/*
 * Fills a rectangle by handing its area and corner tints to the renderer without a texture;
 * recolouring keeps each corner's alpha.
 */
#include "display/Quad.h"

#include "display/Renderer.h"

namespace qv {

Quad::Quad(double width, double height, Color color) : area{0, 0, width, height} {
    setColor(color);
}

void Quad::setColor(Color color) {
    for (Tint& corner : corners)
        corner.color = color;
}

void Quad::draw(Renderer& renderer, const DrawState& state) const {
    renderer.drawQuad(state, area, corners, nullptr);
}

} // namespace qv
