/*
 * Stacks colour bands that share their edge colours, so no seam shows between them. The last page
 * is plain black.
 */
#include "menus/map/DaySky.h"

#include "app/Global.h"
#include "menus/common/Scenery.h"

namespace qv {

namespace {

constexpr double DUSK_HEIGHT = 0.4; // of the upper half
constexpr Color NIGHT_GLOW = 0xCCCCCC;

} // namespace

DaySky::DaySky(int page) {
    touchable = false;
    const double bottom = global.halfStageHeight;
    if (page == LAST_PAGE) {
        addBand(*this, -bottom, bottom, {BLACK}, {BLACK});
        return;
    }

    const Palette palette = Tables::LEVELS_COLOR_ID_ARR.at(page);
    const SkyColors& colors = Tables::colorsOf(palette);
    // With a half height of 240, black reaches down to -96 and blends into the day's upper colour
    // at 0.
    addBand(*this, -bottom, -DUSK_HEIGHT * bottom, {BLACK}, {BLACK});
    addBand(*this, -DUSK_HEIGHT * bottom, 0, {BLACK}, {colors.top});
    if (palette == Palette::Night) {
        addBand(*this, 0, bottom, {colors.top}, {NIGHT_GLOW});
    } else if (global.dayType != DayType::Normal) {
        // After a lost day the glow runs to the bottom edge instead of fading to black below
        // GLOW_Y.
        addBand(*this, 0, bottom, {colors.top}, {colors.bottom});
    } else {
        addBand(*this, 0, GLOW_Y, {colors.top}, {colors.bottom});
        addBand(*this, GLOW_Y, bottom, {colors.bottom}, {BLACK});
    }
}

} // namespace qv
