/*
 * Plays samples and keeps hold of the channel each one was given. A change of volume reaches the
 * channel if there is one; otherwise the fader just keeps the value. The next loop or playOnce
 * starts at whatever value it then holds.
 */
#include "app/Voice.h"

#include "display/Stage.h"

namespace qv {

std::optional<ChannelId> playSample(const AssetManager& samples, Sample sample, Playback playback,
                                    double volume) {
    const std::optional<SampleId> id = samples.sound(sample.name);
    return id ? platform().audio.play(*id, sample.offsetMs, playback, volume) : std::nullopt;
}

// The fader's callback captures this, so a Voice must stay at its address.
Voice::Voice(Node& owner, const AssetManager& samples)
    : volume(owner,
             [this](double value) {
                 if (channel)
                     platform().audio.setVolume(*channel, value);
             }),
      samples(samples) {}

void Voice::loop(std::string_view name, double offsetMs) {
    stop();
    loopName = name;
    channel = playSample(samples, {name, offsetMs}, Playback::Endless, volume.value());
}

void Voice::playOnce(std::string_view name, double offsetMs) {
    channel = playSample(samples, {name, offsetMs}, Playback::Once, volume.value());
}

void Voice::stop() {
    if (channel)
        platform().audio.stop(*channel);
    channel.reset();
    loopName = {};
    isSuspended = false;
}

void Voice::fadeOutAndStop(const Fade& fade) {
    if (channel)
        volume.fadeTo(0, fade, [this] { stop(); });
}

void Voice::suspend() {
    isSuspended = !loopName.empty();
}

// loop() calls stop(), which clears loopName and isSuspended. The name survives because it is
// passed by value, and a second resume does nothing.
void Voice::resume() {
    if (isSuspended)
        loop(loopName);
}

} // namespace qv
