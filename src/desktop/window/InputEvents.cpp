/*
 * Translates SDL events into calls on the driver. Window events update the stored size, focus and
 * minimised state, from which the driver's active state follows. Mouse and finger events both end
 * in touch(), which turns window coordinates into the game's logical ones. What the driver already
 * holds down decides whether a new press counts.
 */
#include "desktop/window/InputEvents.h"

#include "desktop/graphics/Viewport.h"

#include <algorithm>

namespace qv {

namespace {

constexpr int MOUSE = 0;
constexpr std::uint64_t FINGER_NUMBERS = 1U << 30U;

// The remainder brings a 64-bit id into the range of an int. Results run from 1 to 2^30, so no
// finger is ever taken for the mouse: id 5 becomes 6.
int fingerNumber(SDL_FingerID id) {
    return MOUSE + 1 + static_cast<int>(static_cast<std::uint64_t>(id) % FINGER_NUMBERS);
}

} // namespace

InputEvents::InputEvents(ApplicationDriver& driver, Sizes sizes) : driver(driver), sizes(sizes) {}

void InputEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT: onWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: onButton(event.button); break;
    case SDL_MOUSEMOTION: touch(MOUSE, TouchPhase::Moved, event.motion.x, event.motion.y); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: onFinger(event.tfinger); break;
    default: break;
    }
}

void InputEvents::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    // Later touches are mapped with this size; the screen and logical sizes stay as they were
    // constructed.
    case SDL_WINDOWEVENT_SIZE_CHANGED: sizes.window = {event.data1, event.data2}; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus = false; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: isMinimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: isMinimised = false; break;
    default: break;
    }
    // Both conditions must hold, so a restored window without focus stays inactive.
    driver.setActive(hasFocus && !isMinimised);
}

// A window system may report one press both as a finger and as the mouse; whichever comes first counts.
void InputEvents::onButton(const SDL_MouseButtonEvent& event) {
    // The finger behind a simulated mouse event reports itself through onFinger().
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID)
        return;
    if (event.type == SDL_MOUSEBUTTONUP)
        touch(MOUSE, TouchPhase::Ended, event.x, event.y);
    else if (!driver.isAnyDown() || driver.isDown(MOUSE))
        touch(MOUSE, TouchPhase::Began, event.x, event.y);
}

void InputEvents::onFinger(const SDL_TouchFingerEvent& event) {
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // Only a finger's press is refused while the mouse is down; its moves and release still go to
    // the driver.
    if (event.touchId == SDL_MOUSE_TOUCHID || (phase == TouchPhase::Began && driver.isDown(MOUSE)))
        return;
    // SDL gives finger positions as fractions of the window, but mouse positions in window units.
    touch(fingerNumber(event.fingerId), phase, double{event.x} * sizes.window.width,
          double{event.y} * sizes.window.height);
}

// A drag stops at the screen's edge, but a release beyond it stays outside, so that it presses no button.
void InputEvents::touch(int finger, TouchPhase phase, double windowX, double windowY) {
    // With a 200x160 window and a 90x160 screen and logical size, the picture starts at x = 55.
    // Window x = 100 becomes 45, while x = 20 becomes -35: a press there is ignored, a move is
    // held at 0 and a release keeps -35.
    const Viewport picture = letterbox(sizes.screen, sizes.window);
    const double x = (windowX - picture.x) * sizes.logical.width / picture.width;
    const double y = (windowY - picture.y) * sizes.logical.height / picture.height;
    const double xOnScreen = std::clamp<double>(x, 0, sizes.logical.width);
    const double yOnScreen = std::clamp<double>(y, 0, sizes.logical.height);

    if (phase == TouchPhase::Moved)
        driver.move(finger, xOnScreen, yOnScreen);
    else if (phase == TouchPhase::Ended)
        driver.release(finger, x, y);
    else if (x == xOnScreen && y == yOnScreen)
        driver.press(finger, x, y);
}

} // namespace qv
