/*
 * Lets an automatic player loose on whole sessions and checks which scenes it got to, then checks
 * two ways in which a run gives up. The first three tests share expectToVisit, which starts a
 * session from its options, plays a fixed number of frames and looks for the scenes in the report.
 * The last two expect an exception whose text names the day where the run got stuck.
 */
#include "playtest/Campaign.h"
#include "playtest/Monkey.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>
#include <sstream>

namespace qv::test {
namespace {

using playtest::Monkey;
using testing::Contains;
using testing::HasSubstr;
using testing::Key;
using testing::ThrowsMessage;

constexpr int FRAMES = 30000;

void expectToVisit(std::initializer_list<SceneId> scenes, const SessionOptions& options) {
    Session session(options);
    // The monkey takes the session's own seed, so a change of options.seed changes both.
    const playtest::MonkeyReport report = Monkey(session, options.seed).play(FRAMES);
    for (const SceneId scene : scenes)
        EXPECT_THAT(report.visits, Contains(Key(scene))) << report;
}

TEST(Monkey, GetsThroughTheTutorialToEveryMenu) {
    using enum SceneId;
    expectToVisit({Game, Days, Upgrade, Survival, Pvp}, {.screen = NORMAL_SCREEN});
}

TEST(Monkey, FightsAndShopsInMidCampaign) {
    expectToVisit({SceneId::Game, SceneId::Upgrade},
                  {.screen = LONG_SCREEN, .record = recordWith({{"levelLim", 52}, {"moneyTotal", 200000}})});
}

TEST(Monkey, LaunchesTheFinalDay) {
    expectToVisit({SceneId::Fau2Flight, SceneId::Game},
                  {.screen = WIDE_SCREEN, .record = recordWith({{"levelLim", 99}, {"MCRocketsCount", 10}})});
}

TEST(Monkey, NoticesAScreenThatTakesNoInput) {
    // With nothing in any scene to take input, the monkey has to throw instead of playing out its
    // frames.
    auto game = startEmptyGame({{"levelLim", 5}});
    EXPECT_THAT([&] { Monkey(game, 1).play(FRAMES); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Days on day 5 has taken no input")));
}

TEST(Campaign, FailsWhereItIsStuck) {
    // Without rockets the warheads cannot be stopped.
    auto game = startGame({{"levelLim", 99}});
    std::ostringstream out;
    EXPECT_THAT([&] { playtest::playCampaign(game, out); },
                ThrowsMessage<std::runtime_error>(HasSubstr("day 99: the day is lost every time")));
}

} // namespace
} // namespace qv::test
