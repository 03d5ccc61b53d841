#include "menus/hangar/UpgradeNum.h"

#include "menus/common/MenuImage.h"

#include <string>

namespace qv {

namespace {

constexpr double CROSS_X_AFTER_ONE = 23;
constexpr double CROSS_X_AFTER_TWO = 30;

} // namespace

void UpgradeNum::setNum(int value) {
    shown = value;
    if (glyphs)
        glyphs->dispose();
    glyphs = add<Node>();

    double pen = 0;
    for (const char digit : std::to_string(value)) {
        const Ref<Image> glyph = glyphs->add<MenuImage>(std::string("UI_dayN") + digit + "_x3");
        glyph->moveTo({pen, -glyph->height() / 2});
        pen += glyph->width();
    }
    if (hasCross && value > 0)
        glyphs->addCentred<MenuImage>({value == 1 ? CROSS_X_AFTER_ONE : CROSS_X_AFTER_TWO, 0},
                                      "UI_ugradeLabel3Cross_x3");
    glyphs->x = -glyphs->width() / 2;
}

} // namespace qv
