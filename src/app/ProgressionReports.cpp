/*
 * Builds one analytics event per report and holds it until send. The client is initialised in the
 * constructor, and its answer decides whether send passes anything on.
 */
#include "app/ProgressionReports.h"

#include "display/Maths.h"

namespace qv {

namespace {

constexpr auto BUILD = "3.2";

// Indexed by FailReason, so both must keep the same order.
constexpr const char* REASON_TEXTS[] = {"", "_groundDestroyed", "_selfDestroyed", "_destroyedByMachineGun",
                                        "_destroyedByRocket"};

} // namespace

ProgressionReports::ProgressionReports(Analytics& analytics, const BuildSettings& settings)
    : analytics(analytics), isGAInited(analytics.initialize({.detectAppVersion = true,
                                                             .build = BUILD,
                                                             .gameKey = settings.analyticsKey,
                                                             .gameSecret = settings.analyticsSecret})) {}

void ProgressionReports::prepare(ProgressionStatus status, int day, FailReason reason, int milliseconds) {
    ProgressionEvent event{.status = status};
    // Pads to two digits: day 7 becomes "07", day 12 stays "12".
    if (day < 10)
        event.levels[0] += '0';
    event.levels[0] += std::to_string(day);
    if (status == ProgressionStatus::Fail)
        event.levels[1] = REASON_TEXTS[static_cast<int>(reason)];
    // Whole seconds: 12600 ms gives 13. A start carries no score.
    if (status != ProgressionStatus::Start)
        event.score = roundHalfUp(milliseconds / 1000.0);
    waiting = event;
}

void ProgressionReports::send() {
    if (waiting && isGAInited)
        analytics.send(*waiting);
    // Emptied even when nothing was sent, so a report cannot go out twice.
    waiting.reset();
}

} // namespace qv
