#pragma once

#include "app/EngineLoop.h"
#include "app/SoundIds.h"
#include "app/Voice.h"
#include "display/Node.h"

#include <array>

namespace qv {

// The sound manager: Root::sounds. Durations and delays are seconds.
class Sounds : public Node {
public:
    explicit Sounds(const AssetManager& samples);

    // Starts the loops that run, mostly silent, for as long as the game does.
    void init();

    // The menus.
    void startLevels();
    void windVolumeCtrlByTween(double duration, Ease ease, double val); // val 1 is the full wind
    void fireVolumeCtrlByTween(double duration, Ease ease, double val, bool isStop = false);
    // The wind, or the fire that a lost day left burning.
    void fadeOutMenuLoop(double duration);
    bool hasFireSoundChannel() const { return fireSoundChannel.hasChannel(); }
    void stopFire();
    void stopUpgrade();

    // The loops that only some days need.
    void startJet();
    void stopJet();
    void startBomber();
    void stopBomber();

    // The battle.
    void startGame();
    void stopGame(double delay, double duration, bool isStopFire);

    // An engine registers once, reports its squared distance in each frame it can be heard, and unregisters.
    void addEnemy(EngineKind kind);
    void deleteEnemy(EngineKind kind);
    void setEnemyFighterEngineVolume(double dist);
    void setEnemyJetFighterEngineVolume(double dist);
    void setEnemyBomberEngineVolume(double dist);

    // The player's engine: vol is 0 with the nose up and 1 with the nose down.
    void setMCEngineVolume(double vol);
    void decMCEngineVolume(double k);
    void muteMCEngine();

    // The guns.
    void changeMachineGunFireChannel();
    void startMCMachineGunFire();
    void muteMCMachineGunFire();
    void startEnemyMachineGunFire(double rnd);

    // One-shots and event sounds.
    void playANESound(Effect id);
    void playANESound4(); // an explosion, unless the nuclear one has ended the battle
    void playANESound8(); // the bomb whistle, at most every three seconds
    void playEventSound(EventSound id, double val = 1);
    void stopEventSound(EventSoundEnd id);

    // The master volume.
    void allSoundsVolumeCtrl();
    void allSoundsVolumeCtrlByTween(double duration, Ease ease, double val);

    // While the game is in the background.
    void saveAllCurrentSounds();
    void startAllSounds();

private:
    static constexpr int GUN_IDLE = 11;        // frames for which an enemy burst keeps the gun loop raised
    static constexpr int WHISTLE_FRAMES = 180; // between two bomb whistles

    struct EnemyEngine {
        Voice voice;
        EngineLoop sources;
    };

    void mixBattle();
    void settleGun();
    void mixEnemyEngines();

    void playOnce(Sample sample, double volume = 1);
    EnemyEngine& engine(EngineKind kind) { return enemyEngines[static_cast<std::size_t>(kind)]; }
    std::array<Voice*, 10> loops();

    const AssetManager& samples;
    Fader allSoundsTransform;
    Fader battleRamp{*this}; // brings the engines in as a battle begins, and the player's out as it ends

    Voice windChannel{*this, samples};
    Voice machineGunFireChannel{*this, samples};
    Voice MCEngine0Channel{*this, samples};
    Voice MCEngine1Channel{*this, samples};
    std::array<EnemyEngine, 3> enemyEngines;
    Voice engine05SoundChannel{*this, samples};
    Voice engine06SoundChannel{*this, samples};
    Voice sirenSoundChannel{*this, samples};
    Voice fireSoundChannel{*this, samples};
    Voice aboutSoundChannel{*this, samples};
    Voice upgradeSoundChannel{*this, samples};

    double MCMachineGunFireVolume = 0;
    int machineGunFireCnt = GUN_IDLE; // frames since the last enemy shot
    int ANESound8Cnt = 0;             // frames since the last bomb whistle
    bool isNuclearExploded = false;
};

} // namespace qv
