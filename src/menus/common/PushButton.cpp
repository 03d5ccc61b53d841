/*
 * Turns presses into clicks and a target scale, toward which easeFace moves the face frame by
 * frame.
 */
#include "menus/common/PushButton.h"

#include "app/Root.h"

namespace qv {

namespace {

constexpr double PRESSED_SCALE = 1.2;

} // namespace

PushButton::PushButton(ClickSounds sounds) : btn(add<Node>()), clicks(sounds) {
    startFrames<&PushButton::easeFace>();
}

void PushButton::onPressed() {
    btnScale = PRESSED_SCALE;
    Root::sounds->playANESound(clicks.pressed);
}

void PushButton::onReleased() {
    // Reset before act(), so that an override can set another target, as PlayBtn does.
    btnScale = 1;
    Root::sounds->playANESound(clicks.released);
    act();
}

void PushButton::onCancelled() {
    btnScale = 1;
}

void PushButton::easeFace() {
    approach(btn->scaleX, btnScale, EASING);
    btn->scaleY = btn->scaleX;
}

} // namespace qv
