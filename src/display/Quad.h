#pragma once

#include "display/Node.h"

#include <array>
#include <cstdint>

namespace qv {

// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

struct Tint {
    Color color = WHITE;
    double alpha = 1;
};

// Top left, top right, bottom left, bottom right.
using CornerTints = std::array<Tint, 4>;

// A filled rectangle with its origin at its top left.
class Quad : public Node {
public:
    Quad(double width, double height, Color color = WHITE);

    void setColor(Color color);
    void setVerticalGradient(Tint top, Tint bottom) { corners = {top, top, bottom, bottom}; }

    CornerTints corners;

protected:
    std::optional<Rect> ownBounds() const override { return area; }
    void draw(Renderer& renderer, const DrawState& state) const override;

    Rect area;
};

} // namespace qv
