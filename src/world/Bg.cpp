/*
 * Builds centred quads a little larger than the screen: one in a plain colour, and the sky with
 * its gradient.
 */
#include "world/Bg.h"

#include "app/Global.h"
#include "app/Root.h"

namespace qv {
namespace {

constexpr double SKY_OVERHANG = 8;

} // namespace

Ref<Quad> makeScreenCover(Color color, double overhang) {
    // The overhang is doubled too: 8 adds 16 to the width and to the height.
    Ref<Quad> cover =
        make<Quad>(2 * (global.halfStageWidth + overhang), 2 * (global.halfStageHeight + overhang), color);
    cover->centrePivot();
    return cover;
}

Bg::Bg(Palette colorID) : Quad(global.stageWidth + 2 * SKY_OVERHANG, global.stageHeight + 2 * SKY_OVERHANG) {
    const SkyColors& palette = Root::colorsOf(colorID);
    setVerticalGradient({palette.top}, {palette.bottom});
    centrePivot();
    blendMode = BlendMode::None;
}

} // namespace qv
