#include "player/MC.h"
#include "playtest/pilot/Tactics.h"

#include <algorithm>

namespace qv::playtest {

namespace {

constexpr int HORIZON = 45;       // frames that a course is followed in thought
constexpr double TOP_SPEED = 5.5; // the aircraft's, px a frame
constexpr int COURSES_A_SIDE = 12;
constexpr double RISK_PER_RADIAN = 0.02; // what it is worth to stay on the course that was asked for

struct Hazard {
    const Contact* contact;
    double berth; // px
};

// A mine goes off on the wingtips; a bomb or a shell only on the cockpit.
double berthOf(Kind kind) {
    switch (kind) {
    case Kind::Mine: return 48;
    case Kind::Bomb:
    case Kind::Shell: return 32;
    default: return 0;
    }
}

std::vector<Hazard> hazardsInReach(const Sky& sky) {
    std::vector<Hazard> hazards;
    for (const Contact& contact : sky.contacts) {
        const double berth = berthOf(contact.kind);
        if (berth > 0 && contact.distance() < berth + HORIZON * (TOP_SPEED + lengthOf(contact.velocity)))
            hazards.push_back({&contact, berth});
    }
    return hazards;
}

// Grows with how deep and how soon the course cuts into the hazards' berths.
double riskOf(const Sky& sky, const std::vector<Hazard>& hazards, double course) {
    MCFlight flight = sky.aircraft->flightState();
    Point position;
    double risk = 0;
    for (int frame = 1; frame <= HORIZON; ++frame) {
        flight.step(course);
        position = position - flight.worldVelocity();
        for (const auto& [contact, berth] : hazards) {
            const double gap = distanceSquared(contact->positionAfter(frame), position);
            if (gap < square(berth))
                risk += square(1 - std::sqrt(gap) / berth) * (HORIZON + 10 - frame) / 10;
        }
    }
    return risk;
}

} // namespace

Point evade(const Sky& sky, Point aim) {
    const std::vector<Hazard> hazards = hazardsInReach(sky);
    if (hazards.empty())
        return aim;

    const double wanted = bearingOf(aim);
    double best = wanted;
    double leastCost = riskOf(sky, hazards, wanted);
    for (int i = 1; i <= COURSES_A_SIDE; ++i) {
        const double detour = PI * square(static_cast<double>(i) / COURSES_A_SIDE);
        if (RISK_PER_RADIAN * detour >= leastCost)
            break;
        for (const double course : {wrapAngle(wanted - detour), wrapAngle(wanted + detour)}) {
            const double cost = RISK_PER_RADIAN * detour + riskOf(sky, hazards, course);
            if (cost < leastCost) {
                leastCost = cost;
                best = course;
            }
        }
    }
    return Heading(best).ahead(lengthOf(aim));
}

} // namespace qv::playtest
