#pragma once

#include "app/Fader.h"
#include "display/AssetManager.h"

#include <optional>
#include <string_view>

namespace qv {

struct Sample {
    std::string_view name;
    double offsetMs = 0;
};

// A missing sample gives no channel.
std::optional<ChannelId> playSample(const AssetManager& samples, Sample sample, Playback playback,
                                    double volume);

// A sound whose volume is steered while it plays. The volume outlasts the sound.
class Voice {
public:
    static constexpr double OFFSET_MS = 10;

    Voice(Node& owner, const AssetManager& samples);

    Fader volume;

    // Stops the loop that it replaces.
    void loop(std::string_view name, double offsetMs = OFFSET_MS);
    // An earlier sound plays on, out of reach.
    void playOnce(std::string_view name, double offsetMs = OFFSET_MS);
    void stop();
    void fadeOutAndStop(const Fade& fade);
    bool hasChannel() const { return channel.has_value(); }

    // Remembers a loop that is about to be cut off, and starts it anew.
    void suspend();
    void resume();

private:
    const AssetManager& samples;
    std::optional<ChannelId> channel;
    std::string_view loopName; // empty for a sound played once
    bool isSuspended = false;
};

} // namespace qv
