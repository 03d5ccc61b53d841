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
    Sounds(Audio& audio, const AssetManager& samples);

    // Starts the loops that run, mostly silent, for as long as the game does.
    void init();

    // The menus.
    void startLevels();
    void windVolumeCtrlByTween(double duration, Easing easing, double val); // val 1 is the full wind
    void fireVolumeCtrlByTween(double duration, Easing easing, double val, bool isStop = false);
    bool hasFireSoundChannel() const;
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
    void allSoundsVolumeCtrlByTween(double duration, Easing easing, double val);

    // While the game is in the background.
    void saveAllCurrentSounds();
    void startAllSounds();
};

} // namespace qv
