/*
 * Checks OpenAlAudio by rendering its mix into memory and measuring levels, without a sound
 * device. stairs makes a sound of steady 100 ms levels, and nextLevel renders the next 100 ms, so
 * each call also moves time on and their order matters.
 */
#include "desktop/audio/OpenAlAudio.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

constexpr int RATE = SoundOutput::LOOPBACK_RATE;

struct OpenAlAudioTest : testing::Test {
    // 100 ms at each level.
    SampleId stairs(std::initializer_list<double> levels) {
        Pcm sound{RATE};
        for (const double level : levels)
            sound.samples.insert(sound.samples.end(), RATE / 10, static_cast<std::int16_t>(level * 32767));
        return audio.load(sound);
    }

    // The level halfway through the next 100 ms.
    double nextLevel() { return audio.output().render(RATE / 10)[RATE / 20]; }

    OpenAlAudio audio{SoundOutput::loopback()};
};

TEST_F(OpenAlAudioTest, ALoopStartsAtItsOffsetAndRepeatsFromTheBeginning) {
    const auto channel = audio.play(stairs({0.1, 0.2, 0.4}), 200, Playback::Endless, 1).value();
    // Starting 200 ms in gives the third level, 0.4, and then the loop wraps to 0.1.
    for (const double level : {0.4, 0.1, 0.2, 0.4})
        EXPECT_NEAR(nextLevel(), level, 0.01);

    audio.setVolume(channel, 2);
    EXPECT_NEAR(nextLevel(), 0.2, 0.01);
    audio.setMasterVolume(0.25);
    // The sound's 0.2, times volume 2, times 0.25.
    EXPECT_NEAR(nextLevel(), 0.1, 0.01);
    audio.stop(channel);
    EXPECT_NEAR(nextLevel(), 0, 0.001);
}

TEST_F(OpenAlAudioTest, AChannelThatHasEndedCannotTouchItsSuccessor) {
    const auto ended = audio.play(stairs({0.1}), 0, Playback::Once, 1).value();
    nextLevel();
    EXPECT_NEAR(nextLevel(), 0, 0.001);

    audio.play(stairs({0.3}), 0, Playback::Once, 1);
    // The old channel must have no effect even if the new sound plays on the same OpenAL source.
    audio.setVolume(ended, 0);
    audio.stop(ended);
    EXPECT_NEAR(nextLevel(), 0.3, 0.01);
}

TEST_F(OpenAlAudioTest, AFloodOfOneShotsNeitherStopsNorBlocksALoop) {
    const SampleId silence = stairs({0, 0});
    audio.play(stairs({0.1}), 0, Playback::Endless, 1);
    // Nothing is rendered between these, so no one-shot gets the time to finish.
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(audio.play(silence, 0, Playback::Once, 1));
    audio.play(stairs({0.2}), 0, Playback::Endless, 1);
    // Both loops are heard: 0.1 + 0.2.
    EXPECT_NEAR(nextLevel(), 0.3, 0.01);
}

TEST_F(OpenAlAudioTest, TheLimiterKeepsAPileOfBlastsAtFullScale) {
    const SampleId blast = stairs({0.9});
    for (int i = 0; i < 8; ++i)
        audio.play(blast, 0, Playback::Once, 1);
    // Without a limit the sum would be 8 * 0.9 = 7.2.
    EXPECT_NEAR(nextLevel(), 0.9, 0.11);
}

} // namespace
} // namespace qv::test
