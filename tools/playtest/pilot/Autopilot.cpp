#include "playtest/pilot/Autopilot.h"

#include "app/Global.h"
#include "player/MC.h"
#include "playtest/Session.h"
#include "playtest/pilot/Tactics.h"

#include <algorithm>

namespace qv::playtest {

namespace {

constexpr double THUMB_BELOW_CENTRE = 40; // clear of the square that takes no touch
constexpr double AIM_PER_DRAG = 1.65;
constexpr double SHORTEST_DRAG = 40; // touches are whole pixels, so a shorter one would steer coarsely
constexpr Point STRAIGHT_AHEAD{200, 0};

// The most urgent first.
constexpr std::array TACTICS{interceptWarhead, fetchHealth, attack, fetchMoney};

Point chooseAim(const Sky& sky) {
    for (const auto tactic : TACTICS)
        if (const std::optional<Point> aim = tactic(sky))
            return *aim;
    return STRAIGHT_AHEAD;
}

Point thumbRest() {
    return {static_cast<double>(global.halfStageWidth), global.halfStageHeight + THUMB_BELOW_CENTRE};
}

} // namespace

void Autopilot::steer() {
    const MC* aircraft = aircraftIn(session.sceneNode());
    if (!aircraft)
        return;
    const Sky& sky = lookout.look(*aircraft);
    // The tutorial ignores the first touches.
    if (!sky.aircraft->isPressed && !sky.aircraft->isFireOff)
        session.down(thumbRest());
    pointAt(evade(sky, chooseAim(sky)));
}

void Autopilot::letGo() {
    session.up();
}

// The finger stays on the screen.
void Autopilot::pointAt(Point aim) {
    const double drag = std::clamp(lengthOf(aim) / AIM_PER_DRAG, SHORTEST_DRAG, global.halfStageWidth - 1.0);
    session.move(thumbRest() + Heading(bearingOf(aim)).ahead(drag));
}

} // namespace qv::playtest
