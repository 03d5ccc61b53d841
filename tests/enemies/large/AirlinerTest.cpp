/*
 * Flies the airliner through an otherwise empty battle and checks whose bullets strike it, what it
 * reports and how it is lost. Enemy bullets wear it down while the player's pass through, and its
 * fall gives the battle the result AirlinerLost without counting as a defeated enemy.
 */
#include "enemies/large/Airspace.h"

namespace qv::test {
namespace {

class Escorted : public testing::Test {
protected:
    Ref<Airliner> launch(Point at) { return sky.launch<Airliner>(at, LEVEL, 5); }

    Airspace sky{AIRLINER_DAY};
};

TEST_F(Escorted, AirlinerWaitsOutOfHarmsWayBeyondTheEdge) {
    const auto airliner = launch({280, -100});
    sky.step(20);
    sky.host->send(MC_MOVED, {3, 0});
    EXPECT_EQ(airliner->x, 280);
    EXPECT_NE(airliner->y, -100);
    EXPECT_FALSE(sky.shoot(*airliner, 0, ENEMY_BULLET_MOVED));

    // The shift takes it from 280 to 240 and the step flies it a little further, where bullets
    // strike it.
    sky.host->send(MC_MOVED, {-40, 0});
    sky.step();
    EXPECT_GT(airliner->x, 240);
    EXPECT_TRUE(sky.shoot(*airliner, 0, ENEMY_BULLET_MOVED));
}

TEST_F(Escorted, AirlinerReportsEveryFifthFrameOfFireAtNoGainToThePlayer) {
    auto& hits = sky.log(MACHINE_GUN_HIT);
    const auto airliner = launch({0, -100});
    for (int i = 0; i < 16; ++i) {
        sky.step();
        EXPECT_FALSE(sky.shoot(*airliner));
        EXPECT_TRUE(sky.shoot(*airliner, 0, ENEMY_BULLET_MOVED));
    }
    EXPECT_EQ(hits.frames, (std::vector{5, 10, 15}));
    EXPECT_EQ(hits.records[0].healthLost, 0);

    sky.host->send(GAME_OVER, BattleResult::EnemiesBeaten);
    EXPECT_FALSE(sky.shoot(*airliner, 0, ENEMY_BULLET_MOVED));
}

TEST_F(Escorted, AirlinerLosesTheDayOnceAndFallsForEver) {
    auto& places = sky.log(AIRLINER_MOVED);
    const auto airliner = launch({0, -100});
    sky.step();
    // This is the place reported in the first step; the shooting and 600 more steps may add only
    // AIRLINER_GONE.
    const Point last = airliner->position();
    EXPECT_EQ(sky.shootDown(*airliner, ENEMY_BULLET_MOVED), 80);
    sky.step(600);

    EXPECT_EQ(places.records, (std::vector{last, AIRLINER_GONE}));
    EXPECT_EQ(sky.host->results, std::vector{BattleResult::AirlinerLost});
    EXPECT_EQ(global.defeatedEnemiesCnt, 0);
    EXPECT_TRUE(airliner->isOnStage());
    EXPECT_NEAR(airliner->rotation, 3, 1e-3);
    EXPECT_GT(airliner->y, 1500);
}

TEST_F(Escorted, AirlinerIsTougherLateInTheCampaign) {
    // The sky is still opened for day 31; only the level is raised, and the hits needed go from 80
    // to 90.
    global.level = 81;
    const auto airliner = launch({0, -100});
    sky.step();
    EXPECT_EQ(sky.shootDown(*airliner, ENEMY_BULLET_MOVED), 90);
}

} // namespace
} // namespace qv::test
