#include "player/Arena.h"
#include "player/Booster.h"
#include "player/BoosterMoney.h"
#include "player/MCHeart.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The battle may end on the news of the last pick, so the crate must be counted by then.
class PickTally : public Node {
public:
    PickTally() { subscribe<&PickTally::note>(BOOSTER_PICKED); }

    int boostersPicked = 0;

private:
    void note() { boostersPicked = global.boostersPicked; }
};

class Crates : public ArenaTest {
protected:
    static constexpr Point TO_CANOPY{0, -67};

    // Far from the aircraft, with its canopy open.
    Ref<Booster> openCrate(BoosterType type = BoosterType::Money) {
        const Ref<Booster> crate = start(pool, BoosterData{.point = {1000, 0}, .money = 35, .type = type});
        run(100);
        return crate;
    }

    Pool<Booster> pool;
    Heard<PickedData>& picks = hear(BOOSTER_PICKED);
};

TEST_F(Crates, ArePickedOnlyOnceOpenAndTheEmptyCanopyFliesOff) {
    pool.fill(1);
    const Ref<PickTally> tally = arena->add<PickTally>();
    const Ref<Booster> crate = start(pool, BoosterData{.money = 35});
    EXPECT_EQ(global.boostersNum, 1);
    while (picks.frames.empty() && frame < 100) {
        run();
        crate->moveTo(TO_CANOPY);
        arena->send(MC_MOVED, {});
    }
    EXPECT_GT(frame, 10);
    EXPECT_LE(frame, 30);
    ASSERT_THAT(picks.payloads, SizeIs(1));
    EXPECT_EQ(picks.payloads[0].money, 35);
    EXPECT_EQ(global.boostersNum, 0);
    EXPECT_EQ(global.boostersPicked, 1);
    EXPECT_EQ(tally->boostersPicked, 1);

    runScrolling(10, {-3, 0});
    EXPECT_LT(crate->y, -150);
    runScrolling(100, {-3, 0});
    EXPECT_THAT(picks.payloads, SizeIs(1));
    EXPECT_EQ(pool.freeCount(), 1u);
}

TEST_F(Crates, APickTakesTheMoneyNearbyInAChain) {
    const Ref<Booster> near = openCrate();
    const Ref<Booster> far = openCrate();
    const Ref<Booster> health = openCrate(BoosterType::Health);
    near->moveTo(TO_CANOPY + Point{0, 110});
    far->moveTo(TO_CANOPY + Point{0, -200});
    health->moveTo(TO_CANOPY + Point{60, 0});
    run();
    const int pickFrame = frame;
    arena->send(BOOSTER_PICKED, {});
    run(100);
    EXPECT_THAT(picks.frames, ElementsAre(pickFrame, pickFrame + 10));
    EXPECT_EQ(global.boostersNum, 2);
}

TEST_F(Crates, ABlastPushesHarderTheNearerItIs) {
    for (const auto& [distance, speed] : {std::pair{30.0, 15.0}, {300.0, 2.0}}) {
        const Ref<Booster> crate = openCrate();
        const Point before = crate->position();
        arena->send(EXPLOSION, before - TO_CANOPY - Point{distance, 0});
        run();
        EXPECT_NEAR(crate->x - before.x, speed * distance / std::hypot(distance, 67), 0.1);
    }
}

TEST_F(Crates, StayWithinReachAndShowTheWayUntilTheBattleIsOver) {
    global.boosterArrowID = 4;
    const Ref<Booster> crate = openCrate();
    const auto& arrows = hear(OUT_OF_BOUNDS);
    crate->moveTo({-220, 0});
    run();
    EXPECT_EQ(arrows.payloads.back().slot, 4);
    EXPECT_THAT(arrows.payloads.back().point, isAt(-180, 67, 1));
    EXPECT_NEAR(*arrows.payloads.back().angle, -1.93, 0.01);

    runScrolling(300, {-5, 5});
    EXPECT_GE(crate->x, -720);
    EXPECT_LE(crate->y, 690);

    arena->gameOver(BattleResult::AircraftLost, 0);
    runScrolling(5);
    crate->moveTo(TO_CANOPY);
    runScrolling(5);
    EXPECT_TRUE(arrows.payloads.back().isFinal);
    EXPECT_THAT(picks.frames, IsEmpty());
}

TEST_F(Crates, TheirRewardsRiseFromThePickAndReturnToTheirPools) {
    Pool<BoosterMoney> popUps;
    Pool<MCHeart> hearts;
    popUps.fill(1);
    hearts.fill(1);
    for (const int money : {1140, 5}) {
        const Ref<BoosterMoney> popUp = start(popUps, PickedData{.point = {40, 0}, .money = money});
        start(hearts, Point{});
        EXPECT_NEAR(popUp->bounds().centre().x, 40, 1);
        runScrolling(50);
        EXPECT_EQ(popUps.freeCount() + hearts.freeCount(), 0u);
        runScrolling(100);
        EXPECT_EQ(popUps.freeCount() + hearts.freeCount(), 2u);
    }
}

} // namespace
} // namespace qv::test
