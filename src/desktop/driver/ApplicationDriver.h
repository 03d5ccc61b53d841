#pragma once

#include "platform/Device.h"

#include <vector>

namespace qv {

// Turns what a window system reports, with all its repeats and gaps, into the orderly notices that an
// application expects: activations alternate, and every touch that begins also ends.
class ApplicationDriver {
public:
    // Gives the application its size and its first activation.
    ApplicationDriver(Application& application, ScreenSize screen);

    bool isActive() const { return active; }
    // Deactivating ends every touch.
    void setActive(bool wanted);

    // In logical pixels. A finger that is not down can neither move nor lift.
    void press(int finger, double x, double y);
    void move(int finger, double x, double y);
    void release(int finger);
    void release(int finger, double x, double y);

    bool isDown(int finger) const;
    bool isAnyDown() const { return !touches.empty(); }

private:
    struct Touch {
        int finger = 0;
        double x = 0;
        double y = 0;
    };

    Application& application;
    std::vector<Touch> touches;
    bool active = true;
};

} // namespace qv
