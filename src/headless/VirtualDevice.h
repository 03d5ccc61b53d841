/*
 * Provides a clock driven by a frame count and a device whose requests merely set flags or a
 * counter. Both times derive from that one count, so they advance together and repeat exactly from
 * run to run.
 */
#pragma once

#include "platform/Device.h"

namespace qv {

// Time passes only when it is told to.
class VirtualClock final : public Clock {
public:
    static constexpr std::int64_t START_SINCE_EPOCH_MS = 1'800'000'000'000;

    void advance(std::int64_t frames = 1) { framesPassed += frames; }
    std::int64_t frame() const { return framesPassed; }

    // Multiplying first and dividing the whole count keeps rounding from piling up: at 60 steps a
    // second, 1 frame gives 16 ms and 3 give 50, not 48.
    std::int64_t millisecondsSinceStart() const override { return framesPassed * 1000 / STEPS_PER_SECOND; }
    std::int64_t millisecondsSinceEpoch() const override {
        return START_SINCE_EPOCH_MS + millisecondsSinceStart();
    }

private:
    std::int64_t framesPassed = 0;
};

// An ordinary phone that notes what was asked of it.
struct VirtualDevice final : Device {
    explicit VirtualDevice(ScreenSize screen) : screen(screen), dpi(phoneDotsPerInch(screen)) {}

    ScreenSize screenResolution() const override { return screen; }
    double dotsPerInch() const override { return dpi; }
    void useTouchPoints() override { usesTouchPoints = true; }
    void enterFullScreen() override { isFullScreen = true; }
    void releaseMemory() override { ++memoryReleases; }

    ScreenSize screen;
    double dpi;
    bool usesTouchPoints = false;
    bool isFullScreen = false;
    int memoryReleases = 0;
};

} // namespace qv
