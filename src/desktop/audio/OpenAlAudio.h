/*
 * Declares an audio mixer that owns its output device, the buffers of loaded samples and the
 * sources of playing voices. Samples stay until destruction, so their ids remain valid, while
 * voices come and go.
 */
#pragma once

#include "desktop/audio/SoundOutput.h"
#include "platform/Audio.h"

namespace qv {

// Mixes on an OpenAL device. On one that is not open, nothing plays.
class OpenAlAudio final : public Audio {
public:
    explicit OpenAlAudio(SoundOutput output);
    ~OpenAlAudio() override;
    // A copy would delete the same buffers and sources a second time.
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    SoundOutput& output() { return soundOutput; }

    // A desktop's sound server always mixes programs.
    void setAmbientMode() override {}
    SampleId load(const Pcm& sound) override;
    std::optional<ChannelId> play(SampleId sample, double offsetMs, Playback playback,
                                  double volume) override;
    void setVolume(ChannelId channel, double volume) override;
    void stop(ChannelId channel) override;
    void stopAll() override;
    void setMasterVolume(double volume) override;

private:
    struct Sample {
        unsigned buffer = 0;
        int rate = 0;
        std::size_t length = 0;
    };

    struct Voice {
        ChannelId channel{};
        unsigned source = 0;
        Playback playback{};
    };

    template <typename Predicate>
    void releaseVoices(Predicate shouldGo);
    void makeRoomForOneShot();

    SoundOutput soundOutput;
    std::vector<Sample> samples;
    // The order decides which one-shot gives way when there are too many.
    std::vector<Voice> voices; // oldest first
    // Raised before each use, so ids start at 1 and are not reused; a stale id matches no voice.
    std::uint64_t channelsStarted = 0;
};

} // namespace qv
