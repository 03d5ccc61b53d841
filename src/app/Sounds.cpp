/*
 * Mixes the game's sound by steering volumes: the engine, gun and wind loops start at zero volume
 * and keep running while the game raises and lowers them. A battle lives between startGame and
 * stopGame, and in that span mixBattle runs in every frame to advance the ramp, the gun counter,
 * the enemy engines and the whistle counter. Enemy engines only report their distances, and the
 * next mix turns the reports into volume. The master fader sits on top of the voices.
 */
#include "app/Sounds.h"

#include "app/Global.h"
#include "display/Stage.h"

#include <algorithm>

namespace qv {

namespace {

constexpr double MASTER_VOLUME = 0.7;
constexpr double WIND_VOLUME = 0.3;
constexpr double MC_ENGINE_VOLUME = 0.5;
constexpr double GUN_VOLUME = 0.5;
constexpr double RAISED_GUN_VOLUME = 1; // the player and an enemy fire together
constexpr double GOING_DOWN_VOLUME = 0.5;
constexpr double RAMP_STEP = 0.05;   // a frame
constexpr double SIREN_LINGER = 0.2; // seconds after the engines
constexpr double BULLET_WHISTLE_CHANCE = 0.05;

constexpr EngineLoop::Tuning PROPELLERS{.silentAt = 70000, .farthest = 70000, .fullVolume = 0.5};
constexpr EngineLoop::Tuning JETS{.silentAt = 100000, .farthest = 70000, .fullVolume = 0.3};
constexpr EngineLoop::Tuning HEAVIES{.silentAt = 180000, .farthest = 180000, .fullVolume = 0.5};

// Levels 0 to 2 have a sample each, 3 to 9 share the fourth, and from 10 on the fifth plays. The
// level indexes the array directly, so it must not be negative.
std::string_view gunSample(int rateOfFireLevel) {
    constexpr std::string_view SLOW_GUNS[] = {"machineGunFire01", "machineGunFire02", "machineGunFire03"};
    if (rateOfFireLevel < std::ssize(SLOW_GUNS))
        return SLOW_GUNS[rateOfFireLevel];
    return rateOfFireLevel < 10 ? "machineGunFire04" : "machineGunFire05";
}

// The volume goes to zero first because Voice::loop starts the sample at the voice's current
// volume.
void loopSilently(Voice& voice, std::string_view sample) {
    voice.volume.reset(0);
    voice.loop(sample);
}

} // namespace

using enum EngineKind;

// The three engine rows must stand in the numeric order of EngineKind, because engine() uses the
// kind as an index.
Sounds::Sounds(const AssetManager& samples)
    : samples(samples),
      allSoundsTransform(*this, [](double volume) { platform().audio.setMasterVolume(volume); }),
      enemyEngines{{{{*this, samples}, EngineLoop(PROPELLERS)},
                    {{*this, samples}, EngineLoop(JETS)},
                    {{*this, samples}, EngineLoop(HEAVIES)}}} {
    platform().audio.setAmbientMode();
}

void Sounds::init() {
    loopSilently(machineGunFireChannel, gunSample(global.machineGunRateOfFireInc));
    loopSilently(MCEngine0Channel, "engine00");
    loopSilently(MCEngine1Channel, "engine01");
    loopSilently(engine(Propeller).voice, "engine02");
}

void Sounds::startLevels() {
    loopSilently(windChannel, "wind00");
    windVolumeCtrlByTween(1, Ease::Linear, global.isSoundOff ? 0 : 1);
}

void Sounds::windVolumeCtrlByTween(double duration, Ease ease, double val) {
    windChannel.volume.fadeTo(val * WIND_VOLUME, {duration, ease});
}

// Without isStop, a fade to zero leaves the loop running unheard. The stop waits for the end of
// the fade, so isStop is captured by value.
void Sounds::fireVolumeCtrlByTween(double duration, Ease ease, double val, bool isStop) {
    fireSoundChannel.volume.fadeTo(val, {duration, ease}, [this, isStop] {
        if (isStop)
            fireSoundChannel.stop();
    });
}

void Sounds::fadeOutMenuLoop(double duration) {
    if (global.dayType == DayType::Normal)
        windVolumeCtrlByTween(duration, Ease::Linear, 0);
    else
        fireVolumeCtrlByTween(duration, Ease::Linear, 0, true);
}

void Sounds::stopFire() {
    fireSoundChannel.stop();
}

void Sounds::stopUpgrade() {
    upgradeSoundChannel.stop();
}

void Sounds::startJet() {
    loopSilently(engine(Jet).voice, "engine03");
}

void Sounds::stopJet() {
    engine(Jet).voice.stop();
}

void Sounds::startBomber() {
    loopSilently(engine(Heavy).voice, "engine04");
}

void Sounds::stopBomber() {
    engine(Heavy).voice.stop();
}

void Sounds::startGame() {
    windChannel.stop();
    fireSoundChannel.stop();
    isNuclearExploded = false;
    for (EnemyEngine& enemy : enemyEngines)
        enemy.sources.clear();
    // stopGame fades these two to zero and a voice's volume outlasts its sound, so without the
    // reset they would be mute in the next battle.
    engine05SoundChannel.volume.reset(GOING_DOWN_VOLUME);
    engine06SoundChannel.volume.reset(GOING_DOWN_VOLUME);
    // A full counter lets the first bomb of the battle whistle at once.
    ANESound8Cnt = WHISTLE_FRAMES;
    battleRamp.reset(RAMP_STEP);
    startFrames<&Sounds::mixBattle>();
}

void Sounds::stopGame(double delay, double duration, bool isStopFire) {
    // The mix has to end first, or mixBattle would push the ramp back up against the fade.
    stopFrames<&Sounds::mixBattle>();

    const Fade fade{duration, Ease::In, delay};
    // The ramp has no voice of its own. It scales the player's engine only when setMCEngineVolume
    // is called, so the mute at the end settles the volume even if those calls have ceased.
    battleRamp.fadeTo(0, fade, [this] { muteMCEngine(); });
    for (EnemyEngine& enemy : enemyEngines)
        enemy.voice.volume.fadeTo(0, fade);
    engine05SoundChannel.fadeOutAndStop(fade);
    engine06SoundChannel.fadeOutAndStop(fade);
    sirenSoundChannel.fadeOutAndStop({duration, Ease::In, delay + SIREN_LINGER});

    if (isStopFire) {
        isNuclearExploded = true;
        MCMachineGunFireVolume = 0;
        machineGunFireCnt = GUN_IDLE;
        machineGunFireChannel.volume.fadeTo(0, fade);
    }
}

void Sounds::mixBattle() {
    battleRamp.set(std::min(battleRamp.value() + RAMP_STEP, 1.0));
    settleGun();
    mixEnemyEngines();
    ANESound8Cnt = std::min(ANESound8Cnt + 1, WHISTLE_FRAMES);
}

// Each enemy shot zeroes the counter, and 11 frames without one bring the loop back to the
// player's own level, 0.5 while firing and 0 otherwise. At GUN_IDLE the counting stops, so the
// volume is set once per burst.
void Sounds::settleGun() {
    if (machineGunFireCnt < GUN_IDLE && ++machineGunFireCnt == GUN_IDLE)
        machineGunFireChannel.volume.set(MCMachineGunFireVolume);
}

void Sounds::mixEnemyEngines() {
    for (const EngineKind kind : {Propeller, Jet, Heavy})
        if (auto& [voice, sources] = engine(kind); sources.hasSources())
            voice.volume.set(sources.takeVolume() * (kind == Propeller ? 1 : battleRamp.value()));
}

void Sounds::addEnemy(EngineKind kind) {
    engine(kind).sources.addSource();
}

// mixEnemyEngines skips a kind without sources, so the last one to leave must silence the voice
// here.
void Sounds::deleteEnemy(EngineKind kind) {
    auto& [voice, sources] = engine(kind);
    sources.removeSource();
    if (!sources.hasSources())
        voice.volume.reset(0);
}

void Sounds::setEnemyFighterEngineVolume(double dist) {
    engine(Propeller).sources.report(dist);
}

void Sounds::setEnemyJetFighterEngineVolume(double dist) {
    engine(Jet).sources.report(dist);
}

void Sounds::setEnemyBomberEngineVolume(double dist) {
    engine(Heavy).sources.report(dist);
}

// Crossfades two loops whose volumes add up to the ramped engine volume. With the ramp at 1, a vol
// of 0.25 gives 0.375 and 0.125.
void Sounds::setMCEngineVolume(double vol) {
    const double both = battleRamp.value() * MC_ENGINE_VOLUME;
    const double dive = clampToUnit(vol);
    MCEngine0Channel.volume.set((1 - dive) * both);
    MCEngine1Channel.volume.set(dive * both);
}

void Sounds::decMCEngineVolume(double k) {
    MCEngine0Channel.volume.set(MCEngine0Channel.volume.value() * k);
    MCEngine1Channel.volume.set(MCEngine1Channel.volume.value() * k);
}

void Sounds::muteMCEngine() {
    MCEngine0Channel.volume.set(0);
    MCEngine1Channel.volume.set(0);
}

void Sounds::changeMachineGunFireChannel() {
    machineGunFireChannel.loop(gunSample(global.machineGunRateOfFireInc));
}

void Sounds::startMCMachineGunFire() {
    machineGunFireCnt = GUN_IDLE;
    MCMachineGunFireVolume = GUN_VOLUME;
    machineGunFireChannel.volume.set(GUN_VOLUME);
}

void Sounds::muteMCMachineGunFire() {
    MCMachineGunFireVolume = 0;
    machineGunFireChannel.volume.reset(0);
}

void Sounds::startEnemyMachineGunFire(double rnd) {
    // Only the first shot of a burst raises the loop, and only while the player fires too. The
    // counter is therefore tested before it is zeroed below.
    if (machineGunFireCnt == GUN_IDLE && MCMachineGunFireVolume > 0)
        machineGunFireChannel.volume.set(RAISED_GUN_VOLUME);
    if (rnd < BULLET_WHISTLE_CHANCE)
        playANESound(Effect::BulletWhistle);
    machineGunFireCnt = 0;
}

void Sounds::allSoundsVolumeCtrl() {
    if (global.isSoundOff || global.isADS) {
        allSoundsTransform.reset(0);
        return;
    }
    allSoundsTransform.reset(1);
    allSoundsTransform.fadeTo(MASTER_VOLUME, {0.5});
}

void Sounds::allSoundsVolumeCtrlByTween(double duration, Ease ease, double val) {
    allSoundsTransform.fadeTo(val, {duration, ease});
}

// The voices left out play their sounds once, so they have no loop to resume.
std::array<Voice*, 10> Sounds::loops() {
    return {&windChannel,         &machineGunFireChannel,   &MCEngine0Channel,
            &MCEngine1Channel,    &engine(Propeller).voice, &engine(Jet).voice,
            &engine(Heavy).voice, &aboutSoundChannel,       &sirenSoundChannel,
            &fireSoundChannel};
}

// No frame runs in the background, so the battle's mix simply goes on where it was.
void Sounds::saveAllCurrentSounds() {
    for (Voice* voice : loops())
        voice->suspend();
    platform().audio.stopAll();
}

void Sounds::startAllSounds() {
    for (Voice* voice : loops())
        voice->resume();
}

} // namespace qv
