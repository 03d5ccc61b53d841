/*
 * Plays a session with randomly chosen gestures until a budget of frames is spent, and throws once
 * the game's situation has stayed the same for too long. The gestures let time pass only through
 * step(), which counts the budget down and looks for an answer after each frame. Every random
 * choice goes through roll(), so the seed settles the order of the draws.
 */
#include "playtest/Monkey.h"

#include "app/Global.h"
#include "menus/common/Button.h"
#include "player/MC.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "playtest/pilot/Autopilot.h"

#include <ostream>

namespace qv::playtest {

namespace {

// Ordinary gestures use finger 0. The other numbers let further touches overlap with it.
constexpr int EXTRA_FINGER = 1;
constexpr int THIRD_FINGER = 2;
// Well above the longest scene that plays by itself, and above any run of bad luck with the buttons.
constexpr int LONGEST_SILENCE = 180 * STEPS_PER_SECOND;

} // namespace

std::ostream& operator<<(std::ostream& out, const MonkeyReport& report) {
    out << R"({"frames":)" << report.frames << R"(,"visits":{)";
    const char* separator = "";
    for (const auto& [scene, count] : report.visits)
        out << std::exchange(separator, ",") << '"' << sceneName(scene) << "\":" << count;
    return out << "}}";
}

MonkeyReport Monkey::play(std::int64_t frames) {
    // The more often one is listed, the likelier it is.
    static constexpr std::array GESTURES{&Monkey::tap,
                                         &Monkey::tap,
                                         &Monkey::tap,
                                         &Monkey::drag,
                                         &Monkey::drag,
                                         &Monkey::hold,
                                         &Monkey::rest,
                                         &Monkey::toggleExtraFinger,
                                         &Monkey::tapTwoAtOnce,
                                         &Monkey::switchAway,
                                         &Monkey::lendToAutopilot};

    // Counts frames and not gestures, because a gesture may take none. step() stops at the budget,
    // so a run never plays more than was asked for.
    for (framesLeft = frames; framesLeft > 0;) {
        (this->*GESTURES.at(roll(0, std::ssize(GESTURES) - 1)))();
        step(roll(0, 10));
        session.draw();
    }
    return report;
}

// The quickest begins and ends within one frame.
void Monkey::tap() {
    session.down(anyTarget());
    step(roll(0, 5));
    session.up();
}

void Monkey::drag() {
    Point at = anyTarget();
    const int frames = roll(1, 40);
    // A way of 100 pixels in 40 frames gives 2.5 a frame, and the last move ends at the target.
    // The finger goes down first and each move follows a step, so the game sees the points one
    // after another.
    const Point stride = (anyPoint() - at) * (1.0 / frames);
    session.down(at);
    for (int i = 0; i < frames; ++i) {
        step(1);
        at = at + stride;
        session.move(at);
    }
    session.up();
}

void Monkey::hold() {
    session.down(anyTarget());
    step(roll(20, 120));
    session.up();
}

// It stays down through the gestures that follow, and through changes of scene.
void Monkey::toggleExtraFinger() {
    isExtraFingerDown = !isExtraFingerDown;
    if (isExtraFingerDown)
        session.down(anyTarget(), EXTRA_FINGER);
    else
        session.up(EXTRA_FINGER);
}

void Monkey::tapTwoAtOnce() {
    // This finger goes down before the tap's and is lifted after it, so the whole tap falls within
    // the longer touch.
    session.down(anyTarget(), THIRD_FINGER);
    tap();
    session.up(THIRD_FINGER);
}

void Monkey::switchAway() {
    session.deactivate();
    step(roll(0, 20));
    session.activate();
}

void Monkey::rest() {
    step(roll(10, 60));
}

void Monkey::lendToAutopilot() {
    session.up(EXTRA_FINGER);
    Autopilot autopilot(session);
    // Does nothing outside a battle, and stops as soon as the battle's scene is left. Steering
    // comes before the step because touches reach the game in the next one.
    for (int frames = roll(60, 600); frames > 0 && session.scene() == SceneId::Game; --frames) {
        autopilot.steer();
        step(1);
    }
    autopilot.letGo();
}

// The standard distributions differ from library to library.
int Monkey::roll(int least, int most) {
    // Both ends are included: roll(20, 120) takes the remainder by 101, which is 0 to 100, and
    // adds 20. most must not be below least, since roll(0, -1) would divide by zero.
    return least + static_cast<int>(dice() % (most - least + 1));
}

Point Monkey::anyPoint() {
    // Braces fix the order of evaluation, so x is always drawn before y and a seed gives the same
    // points with every compiler.
    return {static_cast<double>(roll(0, global.stageWidth)),
            static_cast<double>(roll(0, global.stageHeight))};
}

Point Monkey::anyTarget() {
    // The scene is tested first because sceneNode() throws during the splash. After that one
    // target in three is any point, so that places without a button get touched too.
    if (!session.scene() || roll(0, 2) == 0)
        return anyPoint();
    const std::vector<Button*> buttons = findAll<Button>(session.sceneNode());
    // An empty list must not reach roll(), whose range would then be empty.
    return buttons.empty() ? anyPoint()
                           : touchPointOf(*buttons.at(roll(0, static_cast<int>(buttons.size()) - 1)));
}

void Monkey::step(int frames) {
    for (; frames > 0 && framesLeft > 0; --frames, --framesLeft) {
        session.step();
        ++report.frames;
        watchForAnswer();
    }
}

Monkey::Situation Monkey::situation() const {
    const MC* aircraft = session.scene() == SceneId::Game ? aircraftIn(session.sceneNode()) : nullptr;
    return {.scene = session.scene(), .page = global.level, .isSteering = aircraft && aircraft->isPressed};
}

void Monkey::watchForAnswer() {
    // A visit is counted when the scene differs from the last one seen, so a scene that follows
    // itself adds nothing.
    const Situation now = situation();
    if (now.scene && now.scene != lastSituation.scene)
        ++report.visits[*now.scene];
    framesUnanswered = now == std::exchange(lastSituation, now) ? framesUnanswered + 1 : 0;
    // The count is 0 at the frame of the last change and rises by one a frame, so taking the limit
    // from the present frame gives that frame.
    if (framesUnanswered == LONGEST_SILENCE)
        throw std::runtime_error(std::string(now.scene ? sceneName(*now.scene) : "Intro") + " on day " +
                                 std::to_string(now.page) + " has taken no input since frame " +
                                 std::to_string(session.frame() - LONGEST_SILENCE));
}

} // namespace qv::playtest
