#include "player/MC.h"
#include "playtest/pilot/Tactics.h"

#include <algorithm>
#include <limits>

namespace qv::playtest {

namespace {

constexpr double BULLET_SPEED = 45;
constexpr double BULLET_START = 85; // px ahead of the aircraft
constexpr double REACTION_FRAMES = 2;

constexpr double SAFE_BOMB_RANGE = 150; // px
constexpr double EASY_ANGLE = 0.2;
constexpr double PAST = -100; // px; a cruise rocket further left cannot be caught up with

// Costs, in pixels of distance.
constexpr double EFFORT_PER_RADIAN = 150;
constexpr double BOMBER_PRIORITY = 400; // a bomber left alone drops its load where nobody can shoot it
constexpr double FAR = 2000;
constexpr double NO_TARGET = std::numeric_limits<double>::infinity();

// Bullets keep to the screen, so the lead is for the target's way across it.
Point leadOn(const Sky& sky, const Contact& target) {
    const double frames = REACTION_FRAMES + std::max(0.0, target.distance() - BULLET_START) / BULLET_SPEED;
    return target.position + (target.velocity - sky.velocity) * frames;
}

// The ground can take many bombs, and one that is hit close by is flown into: none is worth a chase.
bool isEasyBomb(const Sky& sky, const Contact& bomb) {
    return bomb.distance() > SAFE_BOMB_RANGE && sky.angleTo(bomb.position) < EASY_ANGLE;
}

// What is near and ahead is quickest to shoot.
double effortFor(const Sky& sky, const Contact& target) {
    return target.distance() + EFFORT_PER_RADIAN * sky.angleTo(target.position);
}

// The target with the lowest cost is attacked.
double costOf(const Sky& sky, const Contact& target) {
    switch (target.kind) {
    case Kind::NuclearBomb: return -FAR - target.position.y; // the lowest, before all else
    case Kind::CruiseRocket:
        return target.position.x < PAST ? FAR + effortFor(sky, target) : target.position.x;
    case Kind::Bomber:
    case Kind::Minelayer: return effortFor(sky, target) - BOMBER_PRIORITY;
    case Kind::Fighter: return effortFor(sky, target);
    case Kind::Bomb: return isEasyBomb(sky, target) ? target.distance() : NO_TARGET;
    case Kind::Zeppelin: return FAR + effortFor(sky, target); // after the fighters that it has launched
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
