#pragma once

#include "display/Quad.h"
#include "display/Texture.h"

namespace qv {

// A texture at its untrimmed size, multiplied by the quad's colour.
class Image : public Quad {
public:
    explicit Image(const Texture& texture, Color tint = WHITE);

    const Texture& texture() const { return shown; }
    // The size follows the texture; the pivot stays.
    void setTexture(const Texture& texture);

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    Texture shown;
};

} // namespace qv
