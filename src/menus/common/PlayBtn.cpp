/*
 * Builds the face from two centred pictures and runs the given action on a tap.
 */
#include "menus/common/PlayBtn.h"

#include "menus/common/MenuImage.h"

namespace qv {

PlayBtn::PlayBtn(Label label, std::function<void()> whenTapped)
    : PushButton({.pressed = Effect::PlayPressed, .released = Effect::PlayReleased}),
      action(std::move(whenTapped)) {
    btn->addCentred<MenuImage>({}, "UI_btn_x3");
    btn->addCentred<MenuImage>({}, label == Label::Fight ? "UI_fightLabel_x3" : "UI_continueLabel_x3");
}

void PlayBtn::act() {
    // Replaces the 1 that onReleased has just set, so easeFace shrinks the face to nothing.
    btnScale = 0;
    touchable = false;
    action();
}

} // namespace qv
