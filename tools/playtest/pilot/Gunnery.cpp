#include "player/MC.h"
#include "playtest/pilot/Tactics.h"

#include <algorithm>
#include <limits>

namespace qv::playtest {

namespace {

constexpr double BULLET_SPEED = 45;
constexpr double BULLET_START = 85; // px ahead of the aircraft
constexpr double REACTION_FRAMES = 2;
constexpr double NO_TARGET = std::numeric_limits<double>::infinity();

// Bullets keep to the screen, so the lead is for the target's way across it.
Point leadOn(const Sky& sky, const Contact& target) {
    const double frames = REACTION_FRAMES + std::max(0.0, target.distance() - BULLET_START) / BULLET_SPEED;
    return target.position + (target.velocity - sky.velocity) * frames;
}

// The lowest is attacked.
double costOf(const Sky& sky, const Contact& target) {
    const double effort = target.distance() + 150 * sky.angleTo(target.position);
    switch (target.kind) {
    case Kind::NuclearBomb: return -2000 - target.position.y;
    case Kind::CruiseRocket: return target.position.x < -100 ? effort + 1000 : target.position.x;
    case Kind::Bomb: return effort + 200;
    case Kind::Fighter: return effort;
    case Kind::Bomber:
    case Kind::Minelayer: return effort;
    case Kind::Zeppelin: return effort + 2000;
    default: return NO_TARGET;
    }
}

} // namespace

std::optional<Point> attack(const Sky& sky) {
    if (sky.aircraft->isFireOff)
        return std::nullopt;
    const auto cost = [&](const Contact& contact) { return costOf(sky, contact); };
    const auto target = std::ranges::min_element(sky.contacts, {}, cost);
    if (target == sky.contacts.end() || cost(*target) == NO_TARGET)
        return std::nullopt;
    return leadOn(sky, *target);
}

} // namespace qv::playtest
