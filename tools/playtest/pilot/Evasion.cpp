#include "player/MC.h"
#include "playtest/pilot/Tactics.h"

#include <algorithm>

namespace qv::playtest {

namespace {

constexpr int HORIZON = 45;       // frames that a course is followed in thought
constexpr double TOP_SPEED = 5.5; // the aircraft's, px a frame
constexpr double URGENCY_PER_FRAME = 0.1;
constexpr int COURSES_A_SIDE = 12;
constexpr double RISK_PER_RADIAN = 0.02; // what it is worth to stay on the course that was asked for

// A hazard may slow down or speed up, so the whole stretch where it could be is avoided.
struct Danger {
    Kind kind;
    double berth;   // px; a mine goes off on the wingtips, the others only on the cockpit
    double slowest; // times its present speed
    double fastest;
    std::optional<Point> velocity = std::nullopt; // that it is about to have, whatever it has now
};

// clang-format off
constexpr std::array<Danger, 5> DANGERS{{
//   kind               berth slowest fastest velocity
    {Kind::Mine,        48,   0.2,    1},
    {Kind::FallingMine, 48,   0,      1,      Point{0, 6}},
    {Kind::Bomb,        32,   1,      1.5},
    {Kind::BurningBomb, 32,   0,      0.6},
    {Kind::Shell,       32,   0.8,    1},
}};
// clang-format on

struct Hazard {
    const Danger& danger;
    Point position;
    Point velocity;

    double gapSquared(Point point, int frame) const {
        const Point offset = point - position;
        const double speedSquared = velocity.lengthSquared();
        const double abreast =
            speedSquared > 0 ? (offset.x * velocity.x + offset.y * velocity.y) / speedSquared : 0;
        return distanceSquared(
            offset, velocity * std::clamp(abreast, danger.slowest * frame, danger.fastest * frame));
    }
};

std::vector<Hazard> hazardsInReach(const Sky& sky) {
    std::vector<Hazard> hazards;
    for (const Danger& danger : DANGERS)
        for (const Contact& contact : sky.contacts) {
            if (contact.kind != danger.kind)
                continue;
            const Point velocity = danger.velocity.value_or(contact.velocity);
            if (contact.distance() < danger.berth + HORIZON * (TOP_SPEED + lengthOf(velocity)))
                hazards.push_back({danger, contact.position, velocity});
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
        const double urgency = 1 + (HORIZON - frame) * URGENCY_PER_FRAME;
        for (const Hazard& hazard : hazards)
            if (const double gap = hazard.gapSquared(position, frame); gap < square(hazard.danger.berth))
                risk += square(1 - std::sqrt(gap) / hazard.danger.berth) * urgency;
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
