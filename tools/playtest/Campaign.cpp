/*
 * Plays the game from the splash to the last page the way a person would, by tapping its buttons.
 * Each round handles the scene that is up: it fights the battle, spends the money in the hangar or
 * presses play, and then waits for another scene. Waiting steps the session and has a limit, so a
 * campaign that gets stuck ends in an exception naming the scene and the day. Battle reports and a
 * closing summary go to the stream as lines of JSON.
 */
#include "playtest/Campaign.h"

#include "app/Global.h"
#include "app/Root.h"
#include "menus/common/PlayBtn.h"
#include "menus/hangar/Upgrade.h"
#include "menus/hangar/UpgradeItem.h"
#include "menus/map/Days.h"
#include "playtest/Battle.h"
#include "playtest/Controls.h"

#include <limits>
#include <ostream>

namespace qv::playtest {

namespace {

constexpr int MOST_DEFEATS = 30; // in a row

// Frames.
constexpr int LONGEST_WAIT = 120 * STEPS_PER_SECOND;
constexpr int LOOK_AROUND = STEPS_PER_SECOND; // on arriving in a menu, while it comes in and counts the money

// Larger than any real price, so it loses each comparison for the cheapest and turns up only when
// nothing is left to buy.
constexpr int SOLD_OUT = std::numeric_limits<int>::max();

int priceOf(const UpgradeLine& line) {
    return line.isAtMaximum() ? SOLD_OUT : line.nextPrice();
}

int priceOfNextModel() {
    return global.MCType == Tables::MAX_MC_TYPE ? SOLD_OUT : Tables::MC_PRICE.at(global.MCType + 1);
}

class Campaigner {
public:
    Campaigner(Session& session, std::ostream& out) : session(session), out(out) {}

    void play() {
        session.finishLoading();
        while (!isOnLastPage())
            playScene();
        await("the About page", [this] { return session.sceneNode<Days>().currentDay->about != nullptr; });
        out << R"({"levelLim":)" << global.levelLim << R"(,"battles":)" << battles << R"(,"frames":)"
            << session.frame() << '}' << std::endl;
    }

private:
    bool isOnLastPage() const { return session.scene() == SceneId::Days && global.level == LAST_PAGE; }

    void playScene() {
        // Kept by value, to tell below when the session has moved on. Scenes without a case of
        // their own are simply waited out.
        const SceneId scene = *session.scene();
        if (scene == SceneId::Game) {
            fight();
            return;
        }
        session.step(LOOK_AROUND);
        if (scene == SceneId::Upgrade)
            shop();
        if (scene == SceneId::Upgrade || scene == SceneId::Days)
            press<PlayBtn>();
        await("the next scene", [&] { return session.scene() != scene; });
    }

    void fight() {
        const BattleReport report = playBattle(session, Player::Autopilot);
        // Written and flushed before the checks, so the log also holds the battle that ends the
        // campaign.
        out << report << std::endl;
        ++battles;
        // A win starts the count afresh; only 30 defeats on end give up.
        defeats = report.isWon() ? 0 : defeats + 1;
        // Still in the battle means that playBattle ran into its frame limit.
        if (session.scene() == SceneId::Game)
            giveUp("the battle does not end");
        if (defeats == MOST_DEFEATS)
            giveUp("the day is lost every time");
    }

    // Always the cheapest thing next, for as long as the money lasts.
    void shop() {
        for (;;) {
            const auto line = std::ranges::min_element(UPGRADE_LINES, {}, priceOf);
            // With a line at 200, the next model at 300 and a purse of 250, the line is bought;
            // the 50 left over then decide whether there is another round.
            const int price = std::min(priceOf(*line), priceOfNextModel());
            const int purse = global.moneyTotal;
            if (price == SOLD_OUT || price > purse)
                return;
            // At equal prices the model wins. SOLD_OUT has been ruled out above, so there is a
            // next model to show.
            if (price == priceOfNextModel()) {
                showModel(global.MCType + 1);
                press<GetMCBtn>();
            } else {
                showModel(global.MCType);
                // The position in UPGRADE_LINES serves as the button's index, so the buttons must
                // be found in the same order.
                press<UpgradeItem>(line - UPGRADE_LINES.begin());
            }
            // Prices and purse are read afresh in the next round, so the money must have gone
            // first, or the same thing would be bought on old figures.
            await("the purchase", [&] { return global.moneyTotal == purse - price; });
        }
    }

    void showModel(int model) {
        if (session.sceneNode<Upgrade>().currentMCID() != model)
            press<UpgradeMC>(model);
    }

    template <typename Control>
    void press(std::size_t index = 0) {
        // Throws if the scene has no such control, without waiting for one to appear.
        const Node& control = *findAll<Control>(session.sceneNode()).at(index);
        await("a button to take touches", [&] { return isReachable(control); });
        // The touch point is worked out after the wait, as the control may have moved while the
        // menu came in.
        session.tap(touchPointOf(control));
    }

    void await(const std::string& what, const std::function<bool()>& isReached) {
        // Steps the game while it waits, so the limit is 120 seconds of game time, not of the
        // clock.
        if (!session.stepUntil(isReached, LONGEST_WAIT))
            giveUp("waited in vain for " + what);
    }

    [[noreturn]] void giveUp(const std::string& reason) const {
        throw std::runtime_error("stuck in " + std::string(sceneName(*session.scene())) + " on day " +
                                 std::to_string(global.level) + ": " + reason);
    }

    Session& session;
    std::ostream& out;
    int battles = 0;
    int defeats = 0;
};

} // namespace

void playCampaign(Session& session, std::ostream& out) {
    Campaigner(session, out).play();
}

} // namespace qv::playtest
