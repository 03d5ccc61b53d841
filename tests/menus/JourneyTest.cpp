/*
 * Plays one career through the tutorial battle, map, second battle, hangar and a restart, keeping
 * its own sum of incomes and prices beside the game's. At each stop expectMoney compares that sum
 * with the total in memory, in the store and on the counter. COUNTED_IN frames must pass first,
 * because a new scene opens with the income not yet counted in.
 */
#include "menus/MapGame.h"
#include "menus/common/PlayBtn.h"
#include "menus/hangar/Upgrade.h"
#include "menus/hangar/UpgradeItem.h"
#include "playtest/Battle.h"

namespace qv::test {
namespace {

using playtest::BattleReport;
using playtest::Player;

constexpr int COUNTED_IN = 3 * STEPS_PER_SECOND; // the counter's income and its settling

// The figure on the counter, the banked total and the stored one agree.
void expectMoney(Session& game, int total) {
    EXPECT_EQ(global.moneyTotal, total);
    EXPECT_EQ(game.stored("moneyTotal"), total);
    EXPECT_EQ(game.sceneNode<MoneyHost>().money->shownTotal(), total);
}

int winTheDayUp(Session& game) {
    const BattleReport report = playtest::playBattle(game, Player::Autopilot);
    EXPECT_TRUE(report.isWon()) << report;
    EXPECT_GT(report.income, 0);
    // The income the battle reports, not the change in the total, so a sum banked twice or lost
    // shows up.
    return report.income;
}

TEST(Journey, TheMoneyIsRightFromTheTutorialToARestart) {
    StoreRecord saved;
    int total = 0;
    {
        TestGame game = startGame();
        ASSERT_EQ(game.scene(), SceneId::Game);
        total += winTheDayUp(game);
        ASSERT_TRUE(game.stepUntilScene(SceneId::Days));
        game.step(COUNTED_IN);
        expectMoney(game, total);

        game.tap(*game.sceneNode<Days>().currentDay->playBtn);
        ASSERT_TRUE(game.stepUntilScene(SceneId::Game));
        total += winTheDayUp(game);
        ASSERT_TRUE(game.stepUntilScene(SceneId::Upgrade));
        game.step(COUNTED_IN);
        expectMoney(game, total);

        Upgrade& hangar = game.sceneNode<Upgrade>();
        const UpgradeItem& rateOfFire = *nodesIn<UpgradeItem>(hangar).at(1);
        const int price = rateOfFire.shownPrice();
        ASSERT_LE(price, total);
        game.tap(rateOfFire);
        game.step(COUNTED_IN);
        total -= price;
        expectMoney(game, total);
        EXPECT_EQ(game.stored("machineGunRateOfFireInc"), 1);

        game.tap(*nodesIn<PlayBtn>(hangar).at(0));
        ASSERT_TRUE(game.stepUntilScene(SceneId::Days));
        game.step(COUNTED_IN);
        expectMoney(game, total);
        // Copied out so that the first session can end before the second starts; both use the same
        // globals.
        saved = game.storedRecord();
    }

    TestGame game({.record = saved});
    ASSERT_EQ(game.scene(), SceneId::Days);
    game.step(COUNTED_IN);
    expectMoney(game, total);
    EXPECT_EQ(global.level, 2);
}

} // namespace
} // namespace qv::test
