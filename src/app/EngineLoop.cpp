/*
 * Keeps a slot per source; reports fill the slots in order, and takeVolume turns the smallest
 * distance into a volume.
 */
#include "app/EngineLoop.h"

#include <algorithm>
#include <utility>

namespace qv {

void EngineLoop::removeSource() {
    if (hasSources())
        slots.pop_back();
}

void EngineLoop::clear() {
    slots.clear();
    reports = 0;
}

void EngineLoop::report(double dist) {
    if (reports < slots.size())
        slots[reports] = dist;
    ++reports;
}

double EngineLoop::takeVolume() {
    double nearest = tuning.farthest;
    // Resets each slot, so that one left without a report next frame counts as silent.
    for (double& slot : slots)
        nearest = std::min(nearest, std::exchange(slot, tuning.silentAt));
    reports = 0;
    return (tuning.silentAt - nearest) / tuning.silentAt * tuning.fullVolume;
}

} // namespace qv
