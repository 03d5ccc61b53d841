/*
 * Brings a session to a given day's battle and plays it to the end, by autopilot or with nobody at
 * the controls. Each pass of the loop first notes the income and lets the player act, then
 * advances one frame, until the scene changes or the frame limit runs out. The referee holds the
 * result, which ends the steering but not the loop: the battle scene still has to hand over.
 */
#include "playtest/Battle.h"

#include "app/Global.h"
#include "app/Root.h"
#include "playtest/Referee.h"
#include "playtest/pilot/Autopilot.h"

#include <ostream>

namespace qv::playtest {

namespace {

constexpr int LONGEST_ENTRY = 60 * STEPS_PER_SECOND; // the final day has a launch and a flight to show first

} // namespace

std::ostream& operator<<(std::ostream& out, const BattleReport& report) {
    return out << R"({"day":)" << report.day << R"(,"result":)"
               << (report.result ? std::to_string(static_cast<int>(*report.result)) : "null")
               << R"(,"frames":)" << report.frames << R"(,"stars":)" << report.stars << R"(,"income":)"
               << report.income << '}';
}

void enterDay(Session& session, int day) {
    session.finishLoading();
    // A battle of this day that is already up is kept, not started again.
    if (session.scene() == SceneId::Game && global.level == day)
        return;
    // Opens the day if need be, but never locks days that were open already.
    global.levelLim = std::max(global.levelLim, day);
    global.level = day;
    Root::instance().showScene(SceneId::Days);
    Root::instance().toGameInit(day);
    if (!session.stepUntilScene(SceneId::Game, LONGEST_ENTRY))
        throw std::runtime_error("day " + std::to_string(day) + " does not begin");
}

BattleReport playBattle(Session& session, Player player, int frameLimit,
                        const std::function<void()>& playFrame) {
    // Made before the first frame, so that it is there when the battle is decided.
    const Ref<Referee> referee = make<Referee>();
    Autopilot autopilot(session);
    BattleReport report{.day = global.level};
    for (; session.scene() == SceneId::Game && report.frames < frameLimit; ++report.frames) {
        report.income = global.moneyIncome; // the next scene banks it
        if (referee->result)
            autopilot.letGo();
        else if (player == Player::Autopilot)
            autopilot.steer();
        // A caller's playFrame has to step the session itself, or the battle stands still until
        // the limit.
        playFrame ? playFrame() : session.step();
    }
    autopilot.letGo();
    report.result = referee->result;
    // Looked up under the day noted at the start, since global.level may have moved on by now.
    report.stars = global.starsArr.at(report.day);
    return report;
}

BattleReport playDay(int day, Player player, const SessionOptions& options) {
    Session session(options);
    enterDay(session, day);
    return playBattle(session, player);
}

} // namespace qv::playtest
