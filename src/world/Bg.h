#pragma once

#include "app/Campaign.h"
#include "display/Quad.h"

namespace qv {

// A quad centred on its position that covers the screen, with an overhang on each side for when it shakes.
Ref<Quad> makeScreenCover(Color color, double overhang = 8);

// The sky: the palette's gradient, drawn opaque.
class Bg : public Quad {
public:
    explicit Bg(Palette colorID);
};

} // namespace qv
