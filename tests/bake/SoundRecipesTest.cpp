/*
 * Renders the catalogued sounds and measures the samples, so a recipe is judged by what it yields.
 * A source's samples are wrapped in a Signal to reach its loudness and filter methods, while peak,
 * energy and the seam check work on the numbers directly. The tests go from single sounds, through
 * loop closing and repeatability, to a four-second mix of a whole battle.
 */
#include "bake/sounds/Recipes.h"
#include "bake/sounds/Sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

namespace bake::sound {
namespace {

std::vector<SoundSource> allSounds() {
    Catalogue catalogue;
    addSounds(catalogue);
    return catalogue.sounds;
}

// The Signal is first made with the length that the sample count stands for, then its samples are
// replaced by the rendered ones, so length and content agree.
Signal rendered(const SoundSource& source) {
    const std::vector<float> samples = source.render();
    Signal signal({.seconds = timeOf(samples.size()), .loops = source.loops});
    signal.samples = samples;
    return signal;
}

// A name that is not in the catalogue gives the index one past the end, and at() then throws
// instead of reading beyond the vector.
Signal rendered(const std::string& name) {
    const std::vector<SoundSource> sounds = allSounds();
    return rendered(sounds.at(std::ranges::find(sounds, name, &SoundSource::name) - sounds.begin()));
}

// The samples must not be empty, since minmax needs at least one element.
double peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

double energy(const Signal& signal) {
    double sum = 0;
    for (float sample : signal.samples)
        sum += sample * sample;
    return sum;
}

// A click is a kink in the wave where the loop closes that is sharper than any kink around it.
bool clicksAtSeam(const Signal& signal) {
    constexpr int AROUND = 400;
    const int count = static_cast<int>(signal.samples.size());
    // Adding count before the remainder keeps the index from going negative: i - 1 reaches -401,
    // so the signal needs at least 401 samples.
    const auto at = [&](int i) { return signal.samples[(i + count) % count]; };
    float seam = 0;
    float elsewhere = 0;
    for (int i = -AROUND; i < AROUND; ++i) {
        // The second difference measures the kink at i. Centres -1 and 0 span the join itself, and
        // 1 and 2 are counted with them.
        float& sharpest = i >= -1 && i <= 2 ? seam : elsewhere;
        sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    }
    // With a sharpest kink of 0.010 elsewhere, 0.011 at the seam passes and 0.013 is a click.
    return seam > 1.2 * elsewhere;
}

TEST(SoundRecipes, EverySoundIsAudibleOnAPhoneUnclippedAndCleanAtItsEnds) {
    std::set<std::string> names;
    for (const SoundSource& source : allSounds()) {
        SCOPED_TRACE(source.name);
        names.insert(source.name);
        const Signal sound = rendered(source);
        const std::span<const float> samples = sound.samples;

        EXPECT_GT(sound.loudness(), -30);
        EXPECT_LT(peak(samples), 0.9);
        EXPECT_GT(energy(sound.highPass(200)), 0.5 * energy(sound));
        if (source.loops) {
            EXPECT_FALSE(clicksAtSeam(sound));
        } else {
            // A sound that plays once must start and end near zero, or it would click against
            // silence. A loop is exempt because its end runs into its start.
            EXPECT_LT(peak(samples.first(1)), 0.001);
            EXPECT_LT(peak(samples.last(samplesIn(0.005))), 0.001);
        }
    }
    // A set drops duplicates, so this also fails when two sounds share a name.
    EXPECT_EQ(names.size(), 57U);
}

TEST(SoundRecipes, ALoopClosesEvenWhenItsPitchAndEchoDoNotFitItsLength) {
    // At 441.3 cycles a second, one second leaves 0.3 of a cycle over. The once() variant is the
    // control: it shows that the check does find a click.
    const auto hum = [](Span span) { return sine(span, 441.3).lowPass(500, 8).reverb(0.5, -3); };

    EXPECT_FALSE(clicksAtSeam(hum(loop(1))));
    EXPECT_TRUE(clicksAtSeam(hum(once(1))));
}

TEST(SoundRecipes, GiveTheSameSamplesEveryTime) {
    for (const char* name : {"engine02", "explosion00"})
        EXPECT_TRUE(rendered(name).samples == rendered(name).samples) << name;
}

TEST(SoundRecipes, ACrowdedBattleKeepsItsOrderOfLoudnessAndDoesNotClip) {
    constexpr double MASTER_VOLUME = 0.7;
    const Span length = once(4);
    const auto playing = [&](const std::string& name, double volume, double first, double every) {
        const Signal sound = rendered(name).shaped(volume * MASTER_VOLUME);
        Signal track(length);
        // With first 1.5 and every 0.5, copies start at 1.5, 2, 2.5, 3 and 3.5 seconds. An
        // interval longer than the track, such as the siren's 6, gives a single copy.
        for (double time = first; time < length.seconds; time += every)
            track.add(sound, time);
        return track;
    };
    const Signal ownEngine = playing("engine00", 0.25, 0, 2) + playing("engine01", 0.25, 0, 2);
    const Signal enemies =
        playing("engine02", 0.5, 0, 2) + playing("engine03", 0.3, 0, 2) + playing("engine04", 0.5, 0, 4);
    const Signal gun = playing("machineGunFire05", 0.5, 0, 1);
    const Signal blasts = playing("explosion00", 0.5, 1, 0.2) + playing("explosion01", 1, 1.5, 0.5) +
                          playing("preexplosion00", 1, 0.9, 1);
    const Signal rest =
        playing("siren00", 1, 0, 6) + playing("whist01", 1, 0, 3) + playing("hit00", 1, 0, 0.25);

    EXPECT_GT(gun.loudness(), ownEngine.loudness() + 3);
    EXPECT_GT(blasts.loudness(), (ownEngine + enemies + gun).loudness() + 3);
    // The gun is twice as loud while an enemy fires back.
    EXPECT_LT(peak((ownEngine + enemies + gun.shaped(2) + blasts + rest).samples), 1);
}

} // namespace
} // namespace bake::sound
