/*
 * Holds at most one progression event: prepare fills or replaces it, and send hands it to the
 * analytics client if that was initialised, then empties the slot.
 */
#pragma once

#include "platform/Services.h"

#include <optional>

namespace qv {

enum class FailReason { None, GroundDestroyed, SelfDestroyed, DestroyedByMachineGun, DestroyedByRocket };

// Tells the analytics client how each day went.
class ProgressionReports {
public:
    ProgressionReports(Analytics& analytics, const BuildSettings& settings);

    void prepare(ProgressionStatus status, int day, FailReason reason, int milliseconds);
    void send();

private:
    Analytics& analytics;
    bool isGAInited;
    std::optional<ProgressionEvent> waiting;
};

} // namespace qv
