#include "menus/map/DaySky.h"

#include "app/Global.h"

namespace qv {

namespace {

constexpr double DUSK_HEIGHT = 0.4; // of the upper half
constexpr Color NIGHT_GLOW = 0xCCCCCC;

} // namespace

DaySky::DaySky(int page) {
    touchable = false;
    const double bottom = global.halfStageHeight;
    if (page == LAST_PAGE) {
        addBand(-bottom, bottom, BLACK, BLACK);
        return;
    }

    const Palette palette = Tables::LEVELS_COLOR_ID_ARR.at(page);
    const SkyColors& colors = Tables::colorsOf(palette);
    addBand(-bottom, -DUSK_HEIGHT * bottom, BLACK, BLACK);
    addBand(-DUSK_HEIGHT * bottom, 0, BLACK, colors.top);
    if (palette == Palette::Night) {
        addBand(0, bottom, colors.top, NIGHT_GLOW);
    } else if (global.dayType != DayType::Normal) {
        addBand(0, bottom, colors.top, colors.bottom);
    } else {
        addBand(0, GLOW_Y, colors.top, colors.bottom);
        addBand(GLOW_Y, bottom, colors.bottom, BLACK);
    }
}

void DaySky::addBand(double top, double bottom, Color topColor, Color bottomColor) {
    const Ref<Quad> band = add<Quad>(2 * global.halfStageWidth, bottom - top);
    band->setVerticalGradient({topColor}, {bottomColor});
    band->x = -global.halfStageWidth;
    band->y = top;
}

} // namespace qv
