#pragma once

#include "headless/CountingGpu.h"
#include "headless/MemoryStore.h"
#include "headless/RecordingAudio.h"
#include "headless/RecordingServices.h"
#include "headless/VirtualDevice.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace qv {

// A device without window, sound card or disk writes. The same seed and input give the same game.
struct HeadlessPlatform {
    // Real audio takes the place of the recording.
    HeadlessPlatform(Files& files, ScreenSize screen, std::uint64_t seed, Audio* realAudio = nullptr)
        : device(screen), random(seed), platform{gpu,           realAudio != nullptr ? *realAudio : audio,
                                                 files,         store,
                                                 device,        clock,
                                                 random,        analytics,
                                                 socialNetwork, links} {}
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    VirtualClock clock;
    CountingGpu gpu;
    RecordingAudio audio{clock};
    MemoryStore store;
    VirtualDevice device;
    Random random;
    RecordingAnalytics analytics;
    RecordingSocialNetwork socialNetwork;
    RecordingLinks links;
    Platform platform;
};

} // namespace qv
