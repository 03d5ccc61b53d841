/*
 * Lists every recipe in the catalogue and finishes each sound on demand: rumble is removed, the
 * ends are faded, the loudness is set and the peaks are bent. Loudness comes after the filter and
 * fades, which change it, and the limiter comes last, because levelling may raise peaks.
 */
#include "bake/sounds/Recipes.h"

#include "bake/sounds/Recipe.h"

#include <cmath>

namespace bake {
namespace {

using namespace sound;

constexpr double RUMBLE_HZ = 55; // anything lower only uses up headroom
constexpr double FADE_IN_SECONDS = 0.0005;
constexpr double FADE_OUT_SHARE = 0.15;
constexpr float KNEE = 0.6F;
constexpr float CEILING = 0.89F;

Signal fadedAtBothEnds(const Signal& signal) {
    const double end = signal.span.seconds;
    return signal.shaped({{0, 0}, {FADE_IN_SECONDS, 1}, {end * (1 - FADE_OUT_SHARE), 1}, {end, 0}});
}

// Bends the few peaks above the knee so that they stay under the ceiling.
float limited(float sample) {
    constexpr float ROOM = CEILING - KNEE;
    const float excess = std::abs(sample) - KNEE;
    // Joins the straight part without a corner. A sample of 1.0 comes out near 0.855.
    return excess <= 0 ? sample : std::copysign(KNEE + ROOM * std::tanh(excess / ROOM), sample);
}

std::vector<float> render(const Recipe& recipe) {
    Signal signal(recipe.span);
    signal.add(recipe.make(recipe.span));
    signal = signal.highPass(RUMBLE_HZ);
    // A fade in a loop would be heard as a gap at each turn.
    if (!recipe.span.loops)
        signal = fadedAtBothEnds(signal);
    std::vector<float> samples = signal.level(recipe.loudnessDb).samples;
    for (float& sample : samples)
        sample = limited(sample);
    return samples;
}

} // namespace

void addSounds(Catalogue& catalogue) {
    for (const auto family : {engineRecipes, weaponRecipes, airRecipes, interfaceRecipes, sceneRecipes})
        for (const Recipe& recipe : family())
            catalogue.sounds.push_back({recipe.name, recipe.span.loops, [recipe] { return render(recipe); }});
}

} // namespace bake
