#include "desktop/driver/FramePacer.h"

#include "platform/Device.h"

#include <algorithm>
#include <cmath>

namespace qv {

using std::chrono::nanoseconds;

namespace {

constexpr nanoseconds STEP = nanoseconds(std::chrono::seconds(1)) / STEPS_PER_SECOND;
constexpr int LOCK_RANGE_PERCENT = 1;
constexpr nanoseconds LOCK_RANGE = STEP * LOCK_RANGE_PERCENT / 100;
// Lateness up to this comes from sleeping, not from the display.
constexpr nanoseconds OVERSLEEP = std::chrono::milliseconds(1);

} // namespace

int FramePacer::refreshesPerStep(double refreshRate) {
    const double ratio = refreshRate / STEPS_PER_SECOND;
    const double nearest = std::round(ratio);
    return std::abs(ratio - nearest) * 100 <= nearest * LOCK_RANGE_PERCENT ? static_cast<int>(nearest) : 0;
}

// When locked, the clock runs as fast as the fastest display in range and gives way to the slowest. The
// display then sets the pace, and the clock only guards against a driver that does not wait after all.
FramePacer::FramePacer(Mode mode, Time now)
    : period(mode == Mode::Locked ? STEP - LOCK_RANGE : STEP),
      forgivenLateness(mode == Mode::Locked ? 3 * LOCK_RANGE : nanoseconds::zero()), due(now) {}

int FramePacer::takeSteps(Time now) {
    if (now < due)
        return 0;
    due += std::clamp<nanoseconds>(now - due - OVERSLEEP, nanoseconds::zero(), forgivenLateness);
    const auto steps = 1 + (now - due) / period;
    due += steps * period;
    return static_cast<int>(std::min<std::int64_t>(steps, MOST_STEPS_A_FRAME));
}

} // namespace qv
