/*
 * Builds the sounds of things moving through air, from a looping wind to falling bombs and a
 * screaming warhead. Each maker takes a span, mixes shared voices and shapes the mix with curves
 * of time; the table at the end gives it a name, a length and a loudness. Curves written in plain
 * seconds must be changed together with the span in that table, while passing() scales itself to
 * any length. Whistle and flame each use two seeds, the given one and the next, so the seeds here
 * leave gaps for them.
 */
#include "bake/sounds/Instruments.h"
#include "bake/sounds/Recipe.h"

namespace bake::sound {
namespace {

Signal wind(Span span) {
    // The same gusts drive both pitch and loudness, so the wind howls higher as it blows harder.
    // The wobble makes 0.25 * 8 = 2 whole swings in the loop, so its end meets its start.
    const Curve gusts = drift(span, 0.3, 0.7, 120) * wobble(0.22, 0.25);
    const Signal howl = rush(span, gusts * 640, 16, 121) + rush(span, gusts * 1010, 20, 122).level(-7);
    return (rush(span, gusts * 480, 0.9, 123) + howl.level(-4)).shaped(gusts).lowPass(4000);
}

struct Pass {
    double fromHz;
    double nearestHz;
    double toHz;
    double nearestAt; // as a share of the length
    double q;
    unsigned seed;
};

// Something goes by: it swells until it is nearest, and changes colour on the way.
auto passing(const Pass& pass) {
    // Holds its own copy of the settings, because the table passes a temporary that is gone long
    // before the sound is made.
    return [pass](Span span) {
        // With a share of 0.35 and a length of 0.6 s, it is nearest at 0.21 s.
        const double nearest = span.seconds * pass.nearestAt;
        const Curve hz{{0, pass.fromHz}, {nearest, pass.nearestHz}, {span.seconds, pass.toHz}};
        const Curve swell{{0, 0}, {nearest, 1}, {span.seconds, 0}};
        // The edge is swelled here and again with the mix, so it follows the square of the swell
        // and stands out only close by.
        const Signal edge = rush(span, hz * 2.3, pass.q * 2, pass.seed + 1).level(-8).shaped(swell);
        return (rush(span, hz, pass.q, pass.seed) + edge).shaped(swell).lowPass(hz * 4);
    };
}

Signal bulletWhizzing(Span span) {
    const Curve hz{{0, 3100}, {0.05, 2900}, {0.2, 1500}, {0.4, 1150}};
    return (whistle(span, hz, 130).shaped(wobble(0.5, 85)) + rush(span, hz, 2, 132).level(-3))
        .shaped(decay(0.6, 0.07));
}

Signal falling(double seconds, double fromHz, double toHz, unsigned seed) {
    const Curve approach{{0, 0}, {seconds * 0.15, 0.7}, {seconds * 0.55, 1}, {seconds, 0}};
    return whistle(once(seconds), sweep(fromHz, toHz, seconds), seed).shaped(approach);
}

Signal stickOfBombs(Span span) {
    // Later bombs fall for a shorter time: the three end at 2, 2.2 and 2.4 s, all within the
    // recipe's 2.5 s.
    Signal bombs = Signal(span) + falling(2, 1900, 950, 135);
    bombs.add(falling(1.9, 2050, 1050, 137).level(-3), 0.3);
    bombs.add(falling(1.8, 1800, 860, 139).level(-5), 0.6);
    return bombs.reverb(0.8, -10);
}

Signal heavyBomb(Span span) {
    // Stays an octave below the main tone all the way down, as both sweeps fall by the same ratio.
    const Signal casing = falling(span.seconds, 590, 210, 143).shaped(wobble(0.5, 9)).level(-3);
    const Signal wake = rush(span, sweep(700, 260, 2.5), 1.5, 145).shaped({{0, 0}, {1.6, 1}, {2.5, 0}});
    return (falling(span.seconds, 1180, 420, 141) + casing + wake.level(-6)).reverb(1, -10);
}

Signal wreckTumbling(Span span) {
    const Curve hz = sweep(980, 330, 1.5) * wobble(0.03, 6.5);
    // One pulse for every eight periods of the filter's centre, so the engine sinks with the
    // whistle: 122.5 pulses a second under 980 Hz at the start.
    const Signal engine = pulses(span, hz * 0.125, 0.9, 150).bandPass(hz, 2);
    const Signal wreck = whistle(span, hz, 151) + engine.level(-1) + flame(span, 1500, 153).level(-6);
    return wreck.shaped(wobble(0.3, 6.5) * Curve{{0, 0}, {0.15, 1}, {0.7, 0.8}, {1.5, 0}});
}

Signal flakRising(Span span) {
    const Curve hz = sweep(520, 2100, 0.8);
    const Signal shell = rush(span, hz, 4, 155) + whistle(span, hz, 156).level(-9);
    return (shell.shaped({{0, 0}, {0.25, 1}, {0.8, 0}}) + thump(280, 100, 0.22).level(-5) +
            snap(500, 0.2, 158).level(-4))
        .reverb(0.5, -12);
}

Signal canopyOpening(Span span) {
    Signal cloth = rush(span, sweep(1900, 600, 0.4), 0.9, 160)
                       .shaped(wobble(0.7, 38) * Curve{{0, 0}, {0.08, 1}, {0.16, 0.35}, {0.4, 0}})
                       .level(-4);
    cloth.add(thump(300, 140, 0.2).level(-4) + snap(1100, 0.09, 161).level(-2), 0.09);
    return cloth;
}

Signal warheadScreaming(Span span) {
    // The last point lies beyond the 2 s of the recipe, so the pitch is still falling, near 675
    // Hz, when the sound ends.
    const Curve hz{{0, 2300}, {0.5, 2050}, {2.2, 620}};
    const Signal scream = (whistle(span, hz, 165) + whistle(span, hz * 0.71, 167).level(-3)).driven(2);
    return (scream.level(0) + flame(span, hz * 1.5, 169).level(-6))
        .shaped({{0, 0}, {0.7, 1}, {1.1, 0.9}, {2, 0}});
}

} // namespace

std::vector<Recipe> airRecipes() {
    return {
        {"wind00", loop(8), -16, wind},
        {"whist00", once(0.4), -23, bulletWhizzing},
        {"whist01", once(2.5), -25, stickOfBombs},
        {"whist02", once(2.5), -21, heavyBomb},
        {"whist03", once(1.5), -20, wreckTumbling},
        {"whoosh00", once(0.6), -24,
         passing({.fromHz = 500, .nearestHz = 1350, .toHz = 550, .nearestAt = 0.35, .q = 2.5, .seed = 170})},
        {"whoosh01", once(0.8), -23, flakRising},
        {"whoosh02", once(0.6), -22,
         passing({.fromHz = 280, .nearestHz = 850, .toHz = 420, .nearestAt = 0.5, .q = 1.5, .seed = 172})},
        {"whoosh03", once(1.5), -17,
         passing({.fromHz = 2000, .nearestHz = 600, .toHz = 180, .nearestAt = 0.55, .q = 1.8, .seed = 174})},
        {"whoosh04", once(0.4), -22,
         passing({.fromHz = 600, .nearestHz = 1400, .toHz = 2100, .nearestAt = 0.3, .q = 1.2, .seed = 176})},
        {"parachuteOpen00", once(0.4), -21, canopyOpening},
        {"fau2Head00", once(2), -20, warheadScreaming},
    };
}

} // namespace bake::sound
