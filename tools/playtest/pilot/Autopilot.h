#pragma once

#include "playtest/pilot/Lookout.h"

namespace qv::playtest {

class Session;

// Flies one battle. It reads where things are, but acts only through one finger on the screen.
class Autopilot {
public:
    explicit Autopilot(Session& session) : session(session) {}

    // Before each step of the battle.
    void steer();
    void letGo();

private:
    void pointAt(Point aim);

    Session& session;
    Lookout lookout;
};

} // namespace qv::playtest
