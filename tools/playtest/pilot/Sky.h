#pragma once

#include "display/Maths.h"

#include <ranges>
#include <vector>

namespace qv {
class MC;
class Node;
} // namespace qv

namespace qv::playtest {

enum class Kind {
    Fighter,
    Bomber,
    Minelayer,
    Zeppelin,
    Airliner,
    Bomb,
    BurningBomb, // hit, but deadly until it bursts
    NuclearBomb,
    CruiseRocket,
    Warhead,
    Shell,
    Mine,
    FallingMine,
    MoneyCrate,
    HealthCrate,
    OwnRocket,
};

inline double lengthOf(Point offset) {
    return std::sqrt(offset.lengthSquared());
}

// The heading that points along an offset.
inline double bearingOf(Point offset) {
    return std::atan2(offset.x, -offset.y);
}

// Something in play, seen from the player's aircraft.
struct Contact {
    const Node* node = nullptr;
    Kind kind{};
    Point position;
    Point velocity; // through the air, px a frame

    double distance() const { return lengthOf(position); }
    Point positionAfter(double frames) const { return position + velocity * frames; }
};

// What the pilot knows in one frame.
struct Sky {
    const MC* aircraft = nullptr;
    double heading = 0;
    Point velocity; // the aircraft's own
    std::vector<Contact> contacts;

    // Null if there is none.
    const Contact* nearest(Kind kind) const;
    // How far the nose is from pointing along an offset: 0 to pi.
    double angleTo(Point offset) const { return std::abs(wrapAngle(bearingOf(offset) - heading)); }
};

} // namespace qv::playtest
