/*
 * Shows a count as a line of glyphs that is discarded and rebuilt on each call; a jet count above
 * zero also gets a cross, placed further right from two up.
 */
#include "menus/hangar/UpgradeNum.h"

namespace qv {

namespace {

constexpr double CROSS_X_AFTER_ONE = 23;
constexpr double CROSS_X_AFTER_TWO = 30;

} // namespace

void UpgradeNum::setNum(int value) {
    shown = value;
    if (glyphs)
        glyphs->dispose();
    glyphs = add<GlyphLine>();
    glyphs->appendNumber(value);
    if (hasCross && value > 0)
        glyphs->addCentred<MenuImage>({value == 1 ? CROSS_X_AFTER_ONE : CROSS_X_AFTER_TWO, 0},
                                      "UI_ugradeLabel3Cross_x3");
    glyphs->centreOnParent();
}

} // namespace qv
