/*
 * Filters raw window events against a list of the fingers that are down and the active flag, and
 * passes on only those that fit. Both press and setActive end touches through release, so the list
 * and the application's view change together.
 */
#include "desktop/driver/ApplicationDriver.h"

#include <algorithm>

namespace qv {

ApplicationDriver::ApplicationDriver(Application& application, ScreenSize screen) : application(application) {
    application.onResize(screen);
    // Matches the active flag, which starts out true.
    application.onActivate();
}

void ApplicationDriver::setActive(bool wanted) {
    if (wanted == active)
        return;
    active = wanted;
    if (active) {
        application.onActivate();
        return;
    }
    // Each release removes the last entry, so the loop ends. The touches end before the
    // application hears that it is inactive.
    while (!touches.empty())
        release(touches.back().finger);
    application.onDeactivate();
}

void ApplicationDriver::press(int finger, double x, double y) {
    if (!active)
        return;
    // A second press without a lift first ends the old touch, at its last known place.
    release(finger);
    touches.push_back({finger, x, y});
    application.onTouch(finger, TouchPhase::Began, x, y);
}

void ApplicationDriver::move(int finger, double x, double y) {
    const auto touch = std::ranges::find(touches, finger, &Touch::finger);
    if (touch == touches.end())
        return;
    *touch = {finger, x, y};
    application.onTouch(finger, TouchPhase::Moved, x, y);
}

void ApplicationDriver::release(int finger) {
    if (const auto touch = std::ranges::find(touches, finger, &Touch::finger); touch != touches.end())
        release(finger, touch->x, touch->y);
}

void ApplicationDriver::release(int finger, double x, double y) {
    // The touch is erased before the notice, so isDown is already false inside onTouch.
    if (std::erase_if(touches, [finger](const Touch& touch) { return touch.finger == finger; }) > 0)
        application.onTouch(finger, TouchPhase::Ended, x, y);
}

bool ApplicationDriver::isDown(int finger) const {
    return std::ranges::find(touches, finger, &Touch::finger) != touches.end();
}

} // namespace qv
