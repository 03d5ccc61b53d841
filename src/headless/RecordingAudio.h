#pragma once

#include "headless/Recent.h"
#include "platform/Audio.h"
#include "platform/Device.h"

#include <deque>
#include <string_view>

namespace qv {

// Makes no sound, but knows what would be heard. One-shots end on the clock.
class RecordingAudio final : public Audio {
public:
    struct Channel {
        ChannelId id{};
        std::string_view name; // of the sound
        Playback playback{};
        double offsetMs = 0;
        double volume = 0;
        double endsAtMs = 0;
    };

    explicit RecordingAudio(const Clock& clock);

    // What sounds now, oldest first.
    std::vector<Channel> playing() const;
    // The sounds started lately, each with the volume that it started at.
    const std::vector<Channel>& started() const { return history.entries(); }
    int timesStarted(std::string_view name) const;
    void forgetStarted() { history.clear(); }
    double masterVolume() const { return master; }
    bool isAmbient() const { return ambient; }

    void setAmbientMode() override { ambient = true; }
    SampleId load(const Pcm& sound) override;
    std::optional<ChannelId> play(SampleId sample, double offsetMs, Playback playback,
                                  double volume) override;
    void setVolume(ChannelId channel, double volume) override;
    void stop(ChannelId channel) override;
    void stopAll() override { channels.clear(); }
    void setMasterVolume(double volume) override { master = volume; }

private:
    struct Sample {
        std::string name;
        double lengthMs = 0;
    };

    double nowMs() const;
    void dropEnded(std::vector<Channel>& from) const;

    const Clock& clock;
    std::deque<Sample> samples; // channels point at the names, so they must not move
    std::vector<Channel> channels;
    Recent<Channel> history;
    std::uint64_t channelsStarted = 0;
    double master = 1;
    bool ambient = false;
};

} // namespace qv
