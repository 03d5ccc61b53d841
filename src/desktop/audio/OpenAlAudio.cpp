/*
 * Plays loaded samples through OpenAL, with one buffer for each sample and one source for each
 * playing voice. A sample's id is its index in the samples list, while a channel's id is looked up
 * among the voices. Ended voices are not noticed when they end; the next play that gets as far as
 * starting a source sweeps them out first.
 */
#include "desktop/audio/OpenAlAudio.h"

#include <AL/al.h>
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Far below the device's 255 sources, so that a loop always finds one.
constexpr std::ptrdiff_t MOST_ONE_SHOTS = 48;
constexpr float HIGHEST_GAIN = 4;

float gainOf(double volume) {
    // Zero, negative and NaN volumes all fail the comparison and give silence; a volume of 5 gives
    // 4.
    return volume > 0 ? static_cast<float>(std::min<double>(volume, HIGHEST_GAIN)) : 0;
}

bool hasEnded(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

} // namespace

OpenAlAudio::OpenAlAudio(SoundOutput output) : soundOutput(std::move(output)) {}

OpenAlAudio::~OpenAlAudio() {
    // The sources go first, because OpenAL refuses to delete a buffer that a source still uses.
    // The context is still there, as soundOutput is destroyed after this body.
    stopAll();
    for (const Sample& sample : samples)
        alDeleteBuffers(1, &sample.buffer);
}

SampleId OpenAlAudio::load(const Pcm& sound) {
    if (!soundOutput.isOpen())
        return {};
    Sample sample{.rate = sound.sampleRate, .length = sound.samples.size()};
    alGenBuffers(1, &sample.buffer);
    alBufferData(sample.buffer, AL_FORMAT_MONO16, sound.samples.data(),
                 static_cast<ALsizei>(sample.length * sizeof(std::int16_t)), sample.rate);
    samples.push_back(sample);
    return SampleId{static_cast<std::uint32_t>(samples.size() - 1)};
}

std::optional<ChannelId> OpenAlAudio::play(SampleId sample, double offsetMs, Playback playback,
                                           double volume) {
    if (!soundOutput.isOpen())
        return std::nullopt;
    const auto& [buffer, rate, length] = samples.at(static_cast<std::size_t>(sample));
    // From milliseconds to samples: 500 ms at 44100 Hz is sample 22050. A negative offset starts
    // at the beginning.
    const double offset = offsetMs > 0 ? offsetMs * rate / 1000 : 0;
    // A one-shot that would start past its end has nothing to play. An empty sample is refused for
    // loops too, as the fmod below cannot divide by a zero length.
    if (length == 0 || (playback == Playback::Once && offset >= static_cast<double>(length)))
        return std::nullopt;

    // Must come before the count of one-shots, or ended ones would cost a playing one its place.
    releaseVoices([](const Voice& voice) { return hasEnded(voice.source); });
    if (playback == Playback::Once)
        makeRoomForOneShot();
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0)
        return std::nullopt;

    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, playback == Playback::Endless ? AL_TRUE : AL_FALSE);
    // A loop may start beyond its length: offset 2500 in 1000 samples starts at 500.
    alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(std::fmod(offset, length)));
    // A source's maximum gain is 1 by default, which would cap louder volumes.
    alSourcef(source, AL_MAX_GAIN, HIGHEST_GAIN);
    alSourcef(source, AL_GAIN, gainOf(volume));
    alSourcePlay(source);
    voices.push_back({ChannelId{++channelsStarted}, source, playback});
    return voices.back().channel;
}

void OpenAlAudio::setVolume(ChannelId channel, double volume) {
    if (const auto voice = std::ranges::find(voices, channel, &Voice::channel); voice != voices.end())
        alSourcef(voice->source, AL_GAIN, gainOf(volume));
}

void OpenAlAudio::stop(ChannelId channel) {
    releaseVoices([channel](const Voice& voice) { return voice.channel == channel; });
}

void OpenAlAudio::stopAll() {
    releaseVoices([](const Voice&) { return true; });
}

void OpenAlAudio::setMasterVolume(double volume) {
    if (soundOutput.isOpen())
        alListenerf(AL_GAIN, gainOf(volume));
}

template <typename Predicate>
void OpenAlAudio::releaseVoices(Predicate shouldGo) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (!shouldGo(voice))
            return false;
        // Deleting a source that is still playing also stops it.
        alDeleteSources(1, &voice.source);
        return true;
    });
}

// The oldest one-shot is deep in its tail by now, and the least missed.
void OpenAlAudio::makeRoomForOneShot() {
    if (std::ranges::count(voices, Playback::Once, &Voice::playback) >= MOST_ONE_SHOTS)
        stop(std::ranges::find(voices, Playback::Once, &Voice::playback)->channel);
}

} // namespace qv
