/*
 * Checks that whatever registers an engine with the sounds withdraws it exactly once. The loops'
 * volumes, as recorded by the fake audio, are the evidence: a loop rises above its idle volume
 * when a distance is reported while an engine of its kind is registered. expectOnlyBystanders()
 * uses this in both directions, and the tests call it after each way in which an engine can end.
 */
#include "app/Sounds.h"
#include "enemies/fighter/EnemyFighter.h"
#include "enemies/zeppelin/Zeppelin.h"
#include "ordnance/Range.h"
#include "player/MC.h"

namespace qv::test {
namespace {

using enum EngineKind;

constexpr std::array KINDS{Propeller, Jet, Heavy};

// Each loop also has a silent bystander, which an engine that is withdrawn twice would take with it.
template <int DAY>
class EngineRange : public RangeTest<DAY> {
protected:
    EngineRange() {
        global.ENEMIES_SAVED_DATA_ARR.assign(1, {});
        sounds.startJet();
        sounds.startBomber();
        sounds.startGame();
        addBystanders();
        // The idle volumes are taken after the loops have run for a while with the bystanders
        // registered, so that heard() reports only what rises above that.
        this->run(300);
        for (const EngineKind kind : KINDS)
            idleVolumes[kind] = volumeOf(kind);
    }

    std::vector<EngineKind> heard() {
        std::vector<EngineKind> kinds;
        for (const EngineKind kind : KINDS)
            if (volumeOf(kind) > idleVolumes[kind])
                kinds.push_back(kind);
        return kinds;
    }

    // Each loop must answer a report with the bystander, and no longer without it.
    void expectOnlyBystanders() {
        // With one withdrawal too many, the bystander's place is gone and its loop stays quiet
        // here. With one too few, the loop still answers after the bystander has left. The
        // bystanders come back at the end, so the check can be repeated.
        reportAll();
        EXPECT_EQ(heard().size(), KINDS.size()) << "withdrawn more often than registered";
        for (const EngineKind kind : KINDS)
            sounds.deleteEnemy(kind);
        reportAll();
        EXPECT_TRUE(heard().empty()) << "still registered";
        addBystanders();
    }

private:
    void addBystanders() {
        for (const EngineKind kind : KINDS)
            sounds.addEnemy(kind);
    }

    void reportAll() {
        // Zero is as near as can be. The step afterwards lets the report reach the volumes.
        sounds.setEnemyFighterEngineVolume(0);
        sounds.setEnemyJetFighterEngineVolume(0);
        sounds.setEnemyBomberEngineVolume(0);
        this->run(1);
    }

    double volumeOf(EngineKind kind) {
        // A loop that is not playing counts as volume 0.
        const std::string_view loop = kind == Propeller ? "engine02" : kind == Jet ? "engine03" : "engine04";
        for (const RecordingAudio::Channel& channel : this->game.platform().audio.playing())
            if (channel.name == loop)
                return channel.volume;
        return 0;
    }

    // Bound when the fixture is built, after the base has set up the game.
    Sounds& sounds = *Root::sounds;
    std::map<EngineKind, double> idleVolumes;
};

using EngineSounds = EngineRange<38>;
using ZeppelinEngineSound = EngineRange<52>;

TEST_F(EngineSounds, AFighterIsHeardNearbyAndWithdrawsItsEnginesInItsBlast) {
    struct Case {
        EnemyFighter::Options options;
        std::vector<EngineKind> engines;
    };
    for (const Case& c :
         {Case{{.kind = EnemyKind::Fighter3}, {Propeller}}, Case{{.kind = EnemyKind::Fighter7}, {Jet}},
          Case{{.kind = EnemyKind::Fighter3, .isJetEngine = true}, {Propeller, Jet}}}) {
        // The same fighter is silent at 280 and heard at 60. The third case carries a jet as well
        // as its propeller, and both have to be withdrawn.
        const Ref<EnemyFighter> fighter = range->add<EnemyFighter>(c.options);
        fighter->moveTo({0, 280});
        run(2);
        EXPECT_TRUE(heard().empty());
        fighter->moveTo({0, 60});
        run(2);
        EXPECT_EQ(heard(), c.engines);

        while (fighter->isAlive())
            ASSERT_TRUE(shootAt(*fighter));
        // The engines outlast the last hit: still heard after 14 frames, withdrawn 2 frames later.
        run(14);
        EXPECT_FALSE(heard().empty());
        run(2);
        expectOnlyBystanders();
        // Gives the wreck time to leave before the next fighter enters.
        run(30);
    }
}

TEST_F(EngineSounds, ARocketWithdrawsItsEngineOnceHoweverItEnds) {
    Pool<Rocket> rockets;
    rockets.fill(1);
    // An exploding rocket and one that is simply taken off the stage go different ways to their
    // end, and neither may withdraw the engine twice.
    for (const bool explodes : {true, false}) {
        const Ref<Rocket> rocket = start(rockets, FiredData{});
        run(2);
        EXPECT_EQ(heard(), std::vector{Jet});
        if (explodes)
            rocket->explode();
        else
            rocket->removeFromParent();
        run(40);
        expectOnlyBystanders();
    }
}

TEST_F(EngineSounds, ThePlayersJetsAreWithdrawnWhenTheyDrop) {
    global.jetCntLim = 30;
    for (const int jets : {1, 2}) {
        global.jetsNum = jets;
        const Ref<MC> mc = range->add<MC>(MC::Options{});
        // Two frames more than the limit of 30 set above, so the jets have dropped while the
        // player is still there.
        run(32);
        expectOnlyBystanders();
        mc->dispose();
    }
}

TEST_F(ZeppelinEngineSound, LastsUntilTheWreckHasLeftTheScreen) {
    const Ref<Zeppelin> zeppelin = range->add<Zeppelin>(1, 1);
    run(2);
    while (zeppelin->isAlive())
        ASSERT_TRUE(shootAt(*zeppelin));
    run(10);
    // No longer alive, but the falling wreck keeps its engine until it leaves the stage.
    EXPECT_EQ(heard(), std::vector{Heavy});
    ASSERT_GT(runUntil([&] { return !zeppelin->isOnStage(); }), 0);
    expectOnlyBystanders();
}

} // namespace
} // namespace qv::test
