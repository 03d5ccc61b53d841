#pragma once

#include "platform/Files.h"

#include <cstdint>
#include <optional>

namespace qv {

enum class SampleId : std::uint32_t {};

// Never reused: a channel that has ended or was stopped ignores every call.
enum class ChannelId : std::uint64_t {};

enum class Playback { Once, Endless };

class Audio {
public:
    virtual ~Audio() = default;

    // The game's sound mixes with that of other programs.
    virtual void setAmbientMode() = 0;

    virtual SampleId load(const Pcm& sound) = 0;

    // An endless sound starts at the offset and then repeats from its very beginning.
    virtual std::optional<ChannelId> play(SampleId sample, double offsetMs, Playback playback,
                                          double volume) = 0;
    virtual void setVolume(ChannelId channel, double volume) = 0;
    virtual void stop(ChannelId channel) = 0;
    virtual void stopAll() = 0;
    virtual void setMasterVolume(double volume) = 0;
};

} // namespace qv
