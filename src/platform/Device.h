#pragma once

#include <cmath>
#include <cstdint>

namespace qv {

inline constexpr int STEPS_PER_SECOND = 60;

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// For a screen whose physical size is unknown: it counts as an ordinary phone.
inline double phoneDotsPerInch(ScreenSize screen) {
    constexpr double PHONE_DIAGONAL_INCHES = 5.5;
    return std::hypot(screen.width, screen.height) / PHONE_DIAGONAL_INCHES;
}

class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t millisecondsSinceStart() const = 0;
    virtual std::int64_t millisecondsSinceEpoch() const = 0;
};

class Device {
public:
    virtual ~Device() = default;

    virtual ScreenSize screenResolution() const = 0; // device pixels
    virtual double dotsPerInch() const = 0;

    // Raw touch points, without gestures.
    virtual void useTouchPoints() = 0;
    // A display that is not upright keeps its window, which then stands for the screen.
    virtual void enterFullScreen() = 0;
    // A good moment to hand freed memory back to the system.
    virtual void releaseMemory() = 0;
};

enum class TouchPhase { Began, Moved, Ended };

// What a device drives. The first call is onResize, and one onActivate follows it at start-up.
class Application {
public:
    virtual ~Application() = default;

    virtual void onResize(ScreenSize devicePixels) = 0;
    virtual void onActivate() = 0;
    virtual void onDeactivate() = 0;
    // The last call before the program ends at the player's or the system's request.
    virtual void onQuit() = 0;

    // Known from the first onResize on.
    virtual ScreenSize logicalSize() const = 0;
    // In logical pixels from the top left.
    virtual void onTouch(int finger, TouchPhase phase, double x, double y) = 0;

    // One of STEPS_PER_SECOND. Neither this nor draw does anything while the game is deactivated.
    virtual void step() = 0;
    virtual void draw() = 0;
    // Draws even while deactivated, for a window that has lost its picture.
    virtual void repaint() = 0;
};

} // namespace qv
