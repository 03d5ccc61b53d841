/*
 * Reads two clocks: a steady one for time elapsed since this object was made, which setting the
 * system's time does not disturb, and the system's own for time since the epoch.
 */
#pragma once

#include "platform/Device.h"

#include <chrono>

namespace qv {

class SystemClock final : public Clock {
public:
    std::int64_t millisecondsSinceStart() const override {
        return milliseconds(std::chrono::steady_clock::now() - start);
    }
    std::int64_t millisecondsSinceEpoch() const override {
        return milliseconds(std::chrono::system_clock::now().time_since_epoch());
    }

private:
    // Cuts off fractions: 1,999,999 ns gives 1.
    static std::int64_t milliseconds(std::chrono::nanoseconds time) {
        return time / std::chrono::milliseconds(1);
    }

    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

} // namespace qv
