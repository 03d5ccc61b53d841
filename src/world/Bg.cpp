#include "world/Bg.h"

#include "app/Global.h"
#include "app/Root.h"

namespace qv {
namespace {

constexpr double SKY_OVERHANG = 8;

} // namespace

Ref<Quad> makeScreenCover(Color color, double overhang) {
    Ref<Quad> cover =
        make<Quad>(2 * (global.halfStageWidth + overhang), 2 * (global.halfStageHeight + overhang), color);
    cover->centrePivot();
    return cover;
}

Bg::Bg(int colorID) : Quad(global.stageWidth + 2 * SKY_OVERHANG, global.stageHeight + 2 * SKY_OVERHANG) {
    const auto& palette = Root::COLORS_ARR.at(colorID);
    setVerticalGradient({palette.top}, {palette.bottom});
    centrePivot();
    blendMode = BlendMode::None;
}

} // namespace qv
