#include "menus/modes/GameModeBtn.h"

#include "app/Global.h"
#include "menus/common/MenuImage.h"

namespace qv {

namespace {

struct Label {
    std::string_view texture;
    double dotsX;
};

// By mode.
constexpr Label LABELS[] = {
    {.texture = "UI_survivalBtnLabel_x3", .dotsX = 44},
    {.texture = "UI_campaignBtnLabel_x3", .dotsX = 46},
    {.texture = "UI_pvpBtnLabel_x3", .dotsX = 50},
};

// Up to this opacity the row is still fading in, and a tap on it is taken for an accident.
constexpr double BARELY_SHOWN = 0.5;

} // namespace

GameModeBtn::GameModeBtn(GameMode mode, Place side) : EdgeBtn(side), type(mode) {
    const Label& label = LABELS[static_cast<int>(mode)];
    btn->addCentred<MenuImage>({}, label.texture);
    if (side == Place::Centre) {
        btn->addCentred<MenuImage>({-label.dotsX, 0}, "UI_dot_x3");
        btn->addCentred<MenuImage>({label.dotsX, 0}, "UI_dot_x3");
    } else {
        btn->addCentred<MenuImage>({}, "UI_gamemodePl_x3");
    }
    x = signOf(side) * global.halfStageWidth;
}

void GameModeBtn::act() {
    if (parent()->alpha > BARELY_SHOWN)
        send(MODE_CHANGE_ASKED, type);
    else
        letRowSlideBack();
}

} // namespace qv
