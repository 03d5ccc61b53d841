/*
 * Binds a press to one finger's id. Release and cancel both take the id out by exchange, so a
 * press ends just once, in either onReleased or onCancelled.
 */
#include "menus/common/Button.h"

namespace qv {

Button::Button() {
    listen<&Button::onTouch>(*this, TOUCH);
    listen<&Button::cancelPress>(*this, CANCEL_PRESSES);
}

void Button::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        if (!isPressed() && acceptsPress()) {
            finger = touch.finger;
            onPressed();
        }
    } else if (touch.finger == finger) {
        if (touch.phase == TouchPhase::Moved)
            onDragged(touch);
        else
            onEnded();
    }
}

void Button::onEnded() {
    // The id is gone before onReleased runs, so isPressed() is already false there.
    if (std::exchange(finger, std::nullopt))
        onReleased();
}

void Button::cancelPress() {
    if (std::exchange(finger, std::nullopt))
        onCancelled();
}

} // namespace qv
