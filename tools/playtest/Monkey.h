#pragma once

#include "app/SceneId.h"
#include "display/Maths.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <random>

namespace qv::playtest {

class Session;

struct MonkeyReport {
    std::int64_t frames = 0;
    std::map<SceneId, int> visits;
};

// One JSON object, without a line end.
std::ostream& operator<<(std::ostream& out, const MonkeyReport& report);

// Sends random taps, drags, holds, second fingers, deactivations and activations. To get about the game it
// favours the buttons, and in a battle it lets the autopilot have a few seconds now and then.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : session(session), dice(seed) {}

    // Throws if a screen stops answering.
    MonkeyReport play(std::int64_t frames);

private:
    // What changes when the game answers a touch.
    struct Situation {
        std::optional<SceneId> scene;
        int page = 0;
        bool isSteering = false;

        bool operator==(const Situation&) const = default;
    };

    void tap();
    void drag();
    void hold();
    void toggleExtraFinger();
    void tapTwoAtOnce();
    void switchAway();
    void rest();
    void lendToAutopilot();

    int roll(int least, int most);
    Point anyPoint();
    Point anyTarget();
    void step(int frames);
    Situation situation() const;
    void watchForAnswer();

    Session& session;
    std::mt19937_64 dice; // its own, so that the game's randomness is left alone
    bool isExtraFingerDown = false;
    std::int64_t framesLeft = 0;
    Situation lastSituation;
    int framesUnanswered = 0;
    MonkeyReport report;
};

} // namespace qv::playtest
