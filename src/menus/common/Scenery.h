#pragma once

#include "display/Quad.h"

#include <string_view>

// The pieces from which the painted scenes are put together. Each is added on top of its parent.
namespace qv {

// Far buildings against the final day's red sky.
inline constexpr Color DISTANT_RED = 0x3F0902;

inline constexpr Tint CLEAR{BLACK, 0};
inline constexpr Tint SOLID_BLACK{BLACK, 1};

Ref<Node> addLayer(Node& parent, Point origin);

Ref<Quad> addBlock(Node& parent, Rect area, Color color = BLACK);

// A vertical gradient across the screen, with an overhang on each side for a parent that shakes.
Ref<Quad> addBand(Node& parent, double top, double bottom, Tint topTint, Tint bottomTint,
                  double overhang = 0);

// A picture of the menus' set, placed by its top left corner.
Ref<Quad> addPicture(Node& parent, Point corner, std::string_view name, Color tint = WHITE);

// A picture of the day's set and its mirror image. The origin is the top of their common axis.
Ref<Node> addBothHalves(Node& parent, std::string_view rightHalf, Color tint = WHITE, double overlap = 0);

} // namespace qv
