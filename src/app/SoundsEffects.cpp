// The part of Sounds that plays one-shots and event sounds.
#include "app/Sounds.h"

#include "display/Stage.h"

#include <algorithm>

namespace qv {

namespace {

constexpr double LOUDEST_PAGE_CHANGE = 0.77;
constexpr double WIND_AT_LAUNCH = 0.2;
constexpr double NUCLEAR_OFFSET_MS = 25;

constexpr Fade LOOP_IN{.duration = 0.5};
constexpr Fade AFTERMATH_OUT{.duration = 0.59};
constexpr Fade UPGRADE_OUT{.duration = 0.5, .delay = 0.5};

struct EffectRow {
    Effect id;
    std::string_view sample;
    std::string_view alternative; // heard every other time, at random
    double volume = 1;
    double offsetMs = 0;
};

// playANESound searches by id, so the order of the rows is free. An id without a row plays
// nothing.
constexpr EffectRow EFFECTS[] = {
    {Effect::HardTurn, "whoosh00"},
    {Effect::EnemyHit, "hit00", "hit01"},
    {Effect::PlayerHit, "hit00", "hit01"},
    {Effect::ParachuteOpen, "parachuteOpen00"},
    {.id = Effect::Explosion, .sample = "explosion00", .volume = 0.5},
    {Effect::PreExplosion, "preexplosion00"},
    {Effect::BulletWhistle, "whist00"},
    {Effect::WreckWhistle, "whist03"},
    {Effect::BombWhistle, "whist01"},
    {Effect::GroundExplosion, "explosion01"},
    {Effect::RocketLaunch, "rocketLaunch00"},
    {Effect::ShellFired, "whoosh01"},
    {Effect::ZeppelinLaunch, "engine02Start"},
    {Effect::GroundDestroyed, "whoosh03"},
    {Effect::ZeppelinStream, "zeppelinStream00"},
    {Effect::NuclearWhistle, "whist02"},
    {Effect::JetBurnOut, "engine03Stop"},
    {Effect::NuclearExplosion, "explosion02"},
    {Effect::WarheadInView, "fau2Head00"},
    {.id = Effect::Slide, .sample = "whoosh02", .offsetMs = 20},
    {Effect::PlayPressed, "levels00"},
    {Effect::PlayReleased, "levels01"},
    {Effect::MenuTick0, "levels02"},
    {Effect::MenuTick1, "levels03"},
    {Effect::MenuTick2, "levels04"},
    {Effect::ButtonPressed, "levels05"},
    {Effect::ButtonReleased, "levels06"},
    {Effect::Help, "help00"},
    {Effect::ExtraLife, "extraLife"},
    {Effect::Coin, "coin00"},
    {Effect::CratePicked, "pop00", "pop01"},
    {Effect::Victory, "victory00"},
};

void fadeIn(Voice& voice, std::string_view sample, double offsetMs = Voice::OFFSET_MS) {
    voice.volume.reset(0);
    voice.loop(sample, offsetMs);
    voice.volume.fadeTo(1, LOOP_IN);
}

// An earlier fade-out may have left the voice at zero, and playOnce takes the volume as it finds
// it, so it is set back to full first.
void playInFull(Voice& voice, std::string_view sample, double offsetMs) {
    voice.volume.reset(1);
    voice.playOnce(sample, offsetMs);
}

} // namespace

// No Voice holds the channel, so the sound can't be stopped or faded singly afterwards, and its
// own volume is fixed at the start.
void Sounds::playOnce(Sample sample, double volume) {
    playSample(samples, sample, Playback::Once, volume);
}

void Sounds::playANESound(Effect id) {
    const auto* row = std::ranges::find(EFFECTS, id, &EffectRow::id);
    if (row == std::end(EFFECTS))
        return;
    // A row without an alternative draws no random number, because the test short-circuits.
    const bool isFirst = row->alternative.empty() || random01() > 0.5;
    playOnce({isFirst ? row->sample : row->alternative, row->offsetMs}, row->volume);
}

// stopGame with isStopFire sets the flag and startGame clears it. Other effects are not held back
// by it.
void Sounds::playANESound4() {
    if (!isNuclearExploded)
        playANESound(Effect::Explosion);
}

// Only mixBattle advances the counter, so it stands still outside a battle. A request that comes
// too early is dropped, not queued.
void Sounds::playANESound8() {
    if (ANESound8Cnt < WHISTLE_FRAMES)
        return;
    playANESound(Effect::BombWhistle);
    ANESound8Cnt = 0;
}

// val counts only for PageChange, where it is capped: 1 plays at 0.77, while 0.4 stays 0.4.
void Sounds::playEventSound(EventSound id, double val) {
    constexpr double OFFSET = Voice::OFFSET_MS;
    switch (id) {
    // The falling bomber and zeppelin go through voices, so that stopGame can fade them out.
    case EventSound::BomberDown: engine05SoundChannel.playOnce("engine05"); break;
    case EventSound::ZeppelinDown: engine06SoundChannel.playOnce("engine06"); break;
    case EventSound::Fau2Start:
        playOnce({"fau2Start00", OFFSET});
        // The wind drops to 0.2 of its full level, which is 0.06 on the voice.
        windVolumeCtrlByTween(0.2, Ease::Linear, WIND_AT_LAUNCH);
        break;
    case EventSound::Fau2Flight: playOnce({"fau2Flight00", OFFSET}); break;
    case EventSound::FinMovie: playOnce({"finMovie00", OFFSET}); break;
    case EventSound::About: aboutSoundChannel.loop("about00"); break;
    case EventSound::PageChange: playOnce({"whoosh04", OFFSET}, std::min(val, LOUDEST_PAGE_CHANGE)); break;
    case EventSound::Siren: fadeIn(sirenSoundChannel, "siren00"); break;
    // Fire and Nuclear share one voice, so each replaces the other, and stopFire or Aftermath ends
    // whichever is playing.
    case EventSound::Fire: fadeIn(fireSoundChannel, "fire00"); break;
    case EventSound::Nuclear: fadeIn(fireSoundChannel, "nuclear00", NUCLEAR_OFFSET_MS); break;
    case EventSound::Upgrade0: playInFull(upgradeSoundChannel, "upgrade00", OFFSET); break;
    case EventSound::Error: playOnce({"error01"}); break;
    // Both upgrade sounds use one voice, and playOnce does not stop the earlier one, so a later
    // Upgrade stop reaches only the newer.
    case EventSound::Upgrade1: playInFull(upgradeSoundChannel, "upgrade01", 0); break;
    }
}

void Sounds::stopEventSound(EventSoundEnd id) {
    switch (id) {
    case EventSoundEnd::About: aboutSoundChannel.stop(); break;
    case EventSoundEnd::Aftermath: fireSoundChannel.fadeOutAndStop(AFTERMATH_OUT); break;
    // The sound holds for half a second, fades for another half, and is stopped after one second
    // in all.
    case EventSoundEnd::Upgrade: upgradeSoundChannel.fadeOutAndStop(UPGRADE_OUT); break;
    }
}

} // namespace qv
