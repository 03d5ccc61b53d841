/*
 * Aims at the nearest crate of a kind, led by its drift; health is fetched only below half health
 * or while isFireOff is set.
 */
#include "player/MC.h"
#include "playtest/pilot/Tactics.h"

namespace qv::playtest {

namespace {

constexpr double HURT = 0.5;        // of the full health
constexpr double LONGEST_LEAD = 30; // frames

std::optional<Point> fetch(const Sky& sky, Kind kind) {
    const Contact* crate = sky.nearest(kind);
    if (!crate)
        return std::nullopt;
    // At 5 px a frame, a crate 300 px off gives 60 frames, cut to 30.
    return crate->positionAfter(std::min(crate->distance() / lengthOf(sky.velocity), LONGEST_LEAD));
}

} // namespace

std::optional<Point> fetchHealth(const Sky& sky) {
    return sky.aircraft->kHealth() < HURT || sky.aircraft->isFireOff ? fetch(sky, Kind::HealthCrate)
                                                                     : std::nullopt;
}

std::optional<Point> fetchMoney(const Sky& sky) {
    return fetch(sky, Kind::MoneyCrate);
}

} // namespace qv::playtest
