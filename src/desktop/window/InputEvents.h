#pragma once

#include "desktop/driver/ApplicationDriver.h"

#include <SDL.h>

namespace qv {

// Turns SDL's mouse, finger and focus events into touches and activations.
class InputEvents {
public:
    struct Sizes {
        ScreenSize window; // in the units of SDL's events
        ScreenSize screen;
        ScreenSize logical;
    };

    InputEvents(ApplicationDriver& driver, Sizes sizes);

    void handle(const SDL_Event& event);

private:
    void onWindow(const SDL_WindowEvent& event);
    void onButton(const SDL_MouseButtonEvent& event);
    void onFinger(const SDL_TouchFingerEvent& event);
    void touch(int finger, TouchPhase phase, double windowX, double windowY);

    ApplicationDriver& driver;
    Sizes sizes;
    bool hasFocus = true; // some window systems never say so
    bool isMinimised = false;
};

} // namespace qv
