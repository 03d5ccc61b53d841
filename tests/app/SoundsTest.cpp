/*
 * Drives a headless game through its sound calls and checks the result in two places: the channels
 * now playing, with their volumes, and the record of sounds started. Each test asks for a
 * situation through sounds(), lets a set number of frames pass with game.step, then reads volumes.
 * The order matters, because some calls change a volume at once while others show only after a
 * step. A loop at volume 0 still counts as playing, whereas an ended sound leaves no channel at
 * all, and the tests tell the two apart.
 */
#include "app/Probes.h"

#include <set>

namespace qv::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using enum EngineKind;

class SoundsTest : public testing::Test {
protected:
    std::vector<double> volumes(std::string_view sample) { return volumesOf(game, sample); }

    // A multiset ignores the order of the channels yet still counts two that share a name and
    // volume. The names are held as views, so their text has to outlive the channels:
    // TheLoopsComeBackAsTheyWere compares a mix taken before they were stopped.
    std::multiset<std::pair<std::string_view, double>> mix() {
        std::multiset<std::pair<std::string_view, double>> channels;
        for (const auto& channel : game.platform().audio.playing())
            channels.emplace(channel.name, channel.volume);
        return channels;
    }

    void startBattle() {
        sounds().startJet();
        sounds().startBomber();
        sounds().startGame();
        game.step(19);
    }

    // The mix has to be empty in between. Otherwise a loop that merely played on would pass for
    // one that was brought back.
    void switchAwayAndBack() {
        game.deactivate();
        EXPECT_THAT(mix(), IsEmpty());
        game.activate();
    }

    TestGame game = startEmptyGame();
};

TEST_F(SoundsTest, EachEngineLoopFollowsItsNearestSource) {
    startBattle();
    for (const EngineKind kind : {Propeller, Propeller, Jet, Heavy})
        sounds().addEnemy(kind);
    // The expected volumes fit 0.5 / (1 + dist / 60000): 10000 gives 0.4286, 40000 would give 0.3
    // and 0 would give 0.5. So engine02 follows the nearer of the first two reports, and the
    // surplus third one must not raise it.
    for (const double dist : {40000, 10000, 0}) // one report too many
        sounds().setEnemyFighterEngineVolume(dist);
    sounds().setEnemyBomberEngineVolume(120000);
    game.step();
    EXPECT_THAT(volumes("engine02"), playsOnceAt(0.4286));
    EXPECT_THAT(volumes("engine03"), playsOnceAt(0.09));
    EXPECT_THAT(volumes("engine04"), playsOnceAt(0.1667));

    // Only one Heavy was added, so the second call deletes from nothing. Were the count to go
    // below zero, the next addEnemy would not make the loop audible again.
    sounds().deleteEnemy(Heavy);
    sounds().deleteEnemy(Heavy);
    EXPECT_THAT(volumes("engine04"), playsOnceAt(0));
    sounds().addEnemy(Heavy);
    sounds().setEnemyBomberEngineVolume(0);
    game.step();
    // No fighter distance was reported before this step, so engine02 falls silent: a report does
    // not carry over to later frames.
    EXPECT_THAT(volumes("engine02"), playsOnceAt(0));
    EXPECT_THAT(volumes("engine04"), playsOnceAt(0.5));
}

TEST_F(SoundsTest, ThePlayersEngineRampsInAndCrossfades) {
    sounds().startGame();
    game.step(9);
    sounds().setMCEngineVolume(0.2);
    // Both volumes are read with no step after setMCEngineVolume, so the call itself has to apply
    // them.
    EXPECT_THAT(volumes("engine00"), playsOnceAt(0.2));
    EXPECT_THAT(volumes("engine01"), playsOnceAt(0.05));
}

TEST_F(SoundsTest, EnemyBurstsRaiseTheGunOnlyWhileThePlayerFires) {
    startBattle();
    sounds().startEnemyMachineGunFire(0.04);
    // With the player not firing, a burst leaves the loop at 0.
    EXPECT_THAT(volumes("machineGunFire01"), playsOnceAt(0));

    sounds().startMCMachineGunFire();
    sounds().startEnemyMachineGunFire(0.05);
    game.step(5);
    sounds().startEnemyMachineGunFire(0.9);
    game.step(10);
    // Fifteen steps after the first burst and ten after the second the gun is still raised. One
    // step later it is back at 0.5.
    EXPECT_THAT(volumes("machineGunFire01"), playsOnceAt(1));
    game.step();
    EXPECT_THAT(volumes("machineGunFire01"), playsOnceAt(0.5));
    // Three bursts were asked for, but just one whist00 may start.
    EXPECT_EQ(timesStarted(game, "whist00"), 1);
}

TEST_F(SoundsTest, TheBombWhistleIsPaced) {
    startBattle();
    // The sound is requested on every frame, but may start only on frames 0, 180 and 360, which
    // makes the count 1, 2 and then 3. The step comes after the check, so frame 0 is tested before
    // any time has passed.
    for (int frame = 0; frame <= 360; ++frame, game.step()) {
        sounds().playANESound8();
        ASSERT_EQ(timesStarted(game, "whist01"), 1 + frame / 180);
    }
}

TEST_F(SoundsTest, TheNuclearEndingSilencesTheBattleUntilTheNext) {
    startBattle();
    for (const EngineKind kind : {Propeller, Jet, Heavy})
        sounds().addEnemy(kind);
    sounds().setEnemyFighterEngineVolume(0);
    sounds().setEnemyBomberEngineVolume(0);
    sounds().setMCEngineVolume(0.5);
    sounds().startMCMachineGunFire();
    sounds().playEventSound(EventSound::Siren);
    sounds().playEventSound(EventSound::BomberDown);
    game.step();

    sounds().stopGame(0.6, 0.7, true);
    sounds().playANESound4();
    game.step(36);
    // The engines hold their level for the first 36 steps after stopGame. By step 90 every channel
    // still playing is at 0.
    EXPECT_THAT(volumes("engine04"), playsOnceAt(0.5));
    game.step(54);
    EXPECT_THAT(mix(), testing::Each(testing::Pair(testing::_, 0)));
    EXPECT_THAT(volumes("siren00"), IsEmpty());
    // playANESound4 was called after stopGame and must start nothing. The same call after
    // startGame does sound, at 0.5.
    EXPECT_EQ(timesStarted(game, "explosion00"), 0);

    sounds().startGame();
    sounds().playANESound4();
    EXPECT_THAT(volumes("explosion00"), playsOnceAt(0.5));
}

TEST_F(SoundsTest, EveryIdNamesASoundThatExists) {
    auto& audio = game.platform().audio;
    // Forgets whatever the start of the game played, so that the count below covers this loop
    // alone.
    audio.forgetStarted();
    for (int id = 0; id <= 40; ++id) {
        sounds().playANESound(static_cast<Effect>(id));
        sounds().playEventSound(static_cast<EventSound>(id), 2);
    }
    // The loop makes 82 calls and expects 45 starts, so at least 37 calls must start nothing, and
    // do so without failing.
    EXPECT_THAT(audio.started(), SizeIs(32 + 13));
    EXPECT_THAT(volumes("whoosh04"), playsOnceAt(0.77));
}

TEST_F(SoundsTest, ALoopStopsTheOneThatItReplaces) {
    const std::size_t loops = mix().size();
    // Levels 3 and 9 share sample 04 and level 10 moves on to 05, which pins the upper end of that
    // band.
    for (const auto& [level, sample] : {std::pair{1, "02"}, {2, "03"}, {3, "04"}, {9, "04"}, {10, "05"}}) {
        global.machineGunRateOfFireInc = level;
        sounds().changeMachineGunFireChannel();
        sounds().startLevels();
        game.step(60);
        EXPECT_THAT(volumes(std::string("machineGunFire") + sample), playsOnceAt(0));
        EXPECT_THAT(volumes("wind00"), playsOnceAt(0.3));
    }
    sounds().startGame();
    // Five rounds of replacing loops must leave as many channels as at the start. A loop that was
    // not stopped would raise the number.
    EXPECT_THAT(mix(), SizeIs(loops));
}

TEST_F(SoundsTest, TheLoopsComeBackAsTheyWere) {
    startBattle();
    sounds().startMCMachineGunFire();
    sounds().setMCEngineVolume(0.3);
    sounds().startLevels();
    for (const EventSound id : {EventSound::Nuclear, EventSound::Siren, EventSound::About})
        sounds().playEventSound(id);
    game.step(45);
    const auto loops = mix();
    ASSERT_THAT(loops, SizeIs(10));

    // A one-shot is started after the mix was saved. Equality after the switch shows that it does
    // not return with the loops.
    sounds().playANESound(Effect::Victory);
    switchAwayAndBack();
    EXPECT_EQ(mix(), loops);

    // The restored channels must still be the ones that the game controls, so a new enemy has to
    // change engine03.
    sounds().addEnemy(Jet);
    game.step();
    EXPECT_THAT(volumes("engine03"), playsOnceAt(0.09));

    // A loop ended by startGame must also be dropped from what is brought back.
    sounds().startGame();
    switchAwayAndBack();
    EXPECT_THAT(volumes("nuclear00"), IsEmpty());
}

TEST_F(SoundsTest, TheAftermathFadesOutAndEnds) {
    sounds().playEventSound(EventSound::Fire);
    game.step(30);
    sounds().stopEventSound(EventSoundEnd::Aftermath);
    // The fade lasts 36 steps: the channel exists after 35 and is gone after the next.
    game.step(35);
    EXPECT_TRUE(sounds().hasFireSoundChannel());
    game.step();
    EXPECT_FALSE(sounds().hasFireSoundChannel());
    EXPECT_THAT(volumes("fire00"), IsEmpty());
}

TEST_F(SoundsTest, SwitchingOffWinsOverTheFadeOfSwitchingOn) {
    // Sound has to be on at first, or the final 0 would prove nothing. The 60 steps give a fade
    // still under way the chance to raise the volume again.
    ASSERT_GT(game.platform().audio.masterVolume(), 0.7);
    global.isSoundOff = true;
    sounds().allSoundsVolumeCtrl();
    game.step(60);
    EXPECT_EQ(game.platform().audio.masterVolume(), 0);
}

} // namespace
} // namespace qv::test
