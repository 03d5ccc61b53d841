/*
 * Works out what would be heard from the clock alone: load keeps a sound's name and length, play
 * stamps a channel with its end time, and playing compares that stamp with the present. Nothing
 * removes a channel at the moment it ends. It can linger until the next play purges the list,
 * while playing filters a copy so that it can stay const.
 */
#include "headless/RecordingAudio.h"

#include <algorithm>
#include <limits>

namespace qv {

RecordingAudio::RecordingAudio(const Clock& clock) : clock(clock) {}

std::vector<RecordingAudio::Channel> RecordingAudio::playing() const {
    std::vector<Channel> audible = channels;
    dropEnded(audible);
    return audible;
}

int RecordingAudio::timesStarted(std::string_view name) const {
    return static_cast<int>(std::ranges::count(started(), name, &Channel::name));
}

SampleId RecordingAudio::load(const Pcm& sound) {
    // The id returned below is the index in samples. 22050 samples at 44100 a second last 500 ms.
    samples.push_back({sound.name, 1000.0 * static_cast<double>(sound.samples.size()) / sound.sampleRate});
    return SampleId{static_cast<std::uint32_t>(samples.size() - 1)};
}

std::optional<ChannelId> RecordingAudio::play(SampleId sample, double offsetMs, Playback playback,
                                              double volume) {
    const auto& [name, lengthMs] = samples.at(static_cast<std::size_t>(sample));
    // A 500 ms sound begun at 1000 with an offset of 200 ends at 1300; infinity is never reached.
    const double endsAtMs = playback == Playback::Endless ? std::numeric_limits<double>::infinity()
                                                          : nowMs() + lengthMs - offsetMs;
    dropEnded(channels);
    channels.push_back({ChannelId{++channelsStarted}, name, playback, offsetMs, volume, endsAtMs});
    history.add(channels.back());
    return channels.back().id;
}

void RecordingAudio::setVolume(ChannelId channel, double volume) {
    if (const auto found = std::ranges::find(channels, channel, &Channel::id); found != channels.end())
        found->volume = volume;
}

void RecordingAudio::stop(ChannelId channel) {
    std::erase_if(channels, [channel](const Channel& each) { return each.id == channel; });
}

double RecordingAudio::nowMs() const {
    return static_cast<double>(clock.millisecondsSinceStart());
}

void RecordingAudio::dropEnded(std::vector<Channel>& from) const {
    std::erase_if(from, [now = nowMs()](const Channel& channel) { return channel.endsAtMs <= now; });
}

} // namespace qv
