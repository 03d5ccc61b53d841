/*
 * Measures loudness in the sound that OpenAL mixes into a loopback device, not in the volumes
 * asked for. Each test sets a state of the game, renders one round of a loop and compares its
 * level with that of the sound file.
 */
#include "app/Probes.h"
#include "desktop/audio/OpenAlAudio.h"
#include "display/Stage.h"

#include <numeric>

namespace qv::test {
namespace {

constexpr double SILENCE = 1e-4;

// Listens to what OpenAL really mixes.
class SoundMix : public testing::Test {
protected:
    SoundMix() { game.step(STEPS_PER_SECOND); }

    static double rms(const auto& samples) {
        const double energy = std::accumulate(samples.begin(), samples.end(), 0.0,
                                              [](double sum, double value) { return sum + value * value; });
        return std::sqrt(energy / static_cast<double>(samples.size()));
    }

    // The mix over one whole round of a loop, as a share of that loop's own level.
    double levelOf(const std::string& loop) {
        constexpr int SETTLING_SAMPLES = 4096;
        const Pcm pcm = platform().files.readSound("assets/sounds/" + loop + ".wav");
        const double seconds = static_cast<double>(pcm.samples.size()) / pcm.sampleRate;
        // Thrown away, so that a change of volume just made does not blur the measurement.
        audio.output().render(SETTLING_SAMPLES);
        return rms(audio.output().render(whole(seconds * SoundOutput::LOOPBACK_RATE))) /
               (rms(pcm.samples) / 32768);
    }

    // Declared before the game, which uses it until its own end.
    OpenAlAudio audio{SoundOutput::loopback()};
    TestGame game = startEmptyGame({}, {.audio = &audio});
};

TEST_F(SoundMix, OneWindBlowsOnTheMapAndNoneInBattle) {
    EXPECT_LT(levelOf("engine00"), SILENCE);
    for (int visit = 0; visit < 2; ++visit) {
        sounds().startLevels();
        game.step(60);
        // A second wind on the second visit would raise the level above 0.21.
        EXPECT_NEAR(levelOf("wind00"), 0.3 * 0.7, 0.01);
    }
    sounds().startGame();
    EXPECT_LT(levelOf("engine00"), SILENCE);
}

TEST_F(SoundMix, TheGunObeysTheBackgroundAndTheSwitch) {
    sounds().startGame();
    sounds().startMCMachineGunFire();
    EXPECT_NEAR(levelOf("machineGunFire01"), 0.5 * 0.7, 0.02);

    game.deactivate();
    EXPECT_LT(levelOf("machineGunFire01"), SILENCE);
    game.activate();
    EXPECT_NEAR(levelOf("machineGunFire01"), 0.5 * 0.7, 0.02);

    global.isSoundOff = true;
    // The switch takes effect on running sounds through this call; the effect started after it
    // must stay silent too.
    sounds().allSoundsVolumeCtrl();
    sounds().playANESound(Effect::NuclearExplosion);
    EXPECT_LT(levelOf("machineGunFire01"), SILENCE);
}

} // namespace
} // namespace qv::test
