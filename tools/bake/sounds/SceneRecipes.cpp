/*
 * Builds the long sounds that carry whole scenes: loops for a siren, a fire, ruins and a waltz,
 * and single takes for a rocket's launch and flight and a homecoming. Each maker layers voices,
 * places blows or notes at fixed times and adds reverb at or near the end, so that the parts share
 * one room. Times in different curves and notes are matched to the same events, so moving one
 * event means moving it in each of them.
 */
#include "bake/sounds/Instruments.h"
#include "bake/sounds/Recipe.h"

#include <array>

namespace bake::sound {
namespace {

// Two rotors a minor third apart, heard across a town.
Signal siren(Span span) {
    // Pitch and loudness both end at 6 s where they began, so the loop has no jump. A new span
    // needs new points.
    const Curve hz{{0, 290}, {2, 494}, {3, 500}, {6, 290}};
    const Signal rotors = saw(span, hz) + saw(span, hz * 1.2).shaped(0.6);
    return rotors.bandPass(700, 0.8)
        .lowPass(1400)
        .shaped({{0, 0.45}, {2, 1}, {3, 1}, {6, 0.45}})
        .reverb(2.5, -4);
}

Signal townBurning(Span span) {
    const Signal blaze = flame(span, drift(span, 0.35, 1.5, 220) * 620, 221).shaped(drift(span, 0.3, 1, 223));
    const Signal sparks = crackle(span, drift(span, 0.8, 3, 224) * 90, 225).bandPass(2600, 0.9).lowPass(6000);
    const Signal timbers = crackle(span, 9, 226).bandPass(850, 4);
    return blaze + (sparks.level(-5) + timbers.level(-4)).reverb(0.7, -9);
}

// Wind through ruins, which ring on a diminished chord.
Signal wasteland(Span span) {
    // One swing for the whole span, so the loop closes whatever its length.
    Signal roar = flame(span, wobble(0.25, 1 / span.seconds) * 380, 230).level(-4);
    unsigned seed = 232;
    for (std::string_view note : {"D3", "D4", "F4", "G#4"}) {
        // A filter this narrow turns the rushing air into a wavering tone at the note. Pitch and
        // loudness drift on separate seeds, so the four notes come and go independently.
        const Curve hz = drift(span, 0.02, 0.5, seed) * pitch(note);
        roar.add(rush(span, hz, 30, seed).shaped(drift(span, 0.6, 0.6, seed + 10)).level(-1));
        ++seed;
    }
    return roar.reverb(3, -3);
}

// Four bars of a slow waltz.
Signal waltz(Span span) {
    // Four bars of 2 s fill the recipe's 8 s loop exactly; a change of tempo or of the number of
    // bars must change the span too.
    constexpr double BAR = 2;
    constexpr double EIGHTH = BAR / 6;
    struct Bar {
        std::array<std::string_view, 3> chord;
        std::array<std::string_view, 6> tune;
    };
    constexpr std::array<Bar, 4> BARS{{
        {{"D3", "A3", "F#4"}, {"F#5", "", "A5", "B5", "A5", ""}},
        {{"B2", "B3", "D4"}, {"F#5", "", "D5", "E5", "F#5", ""}},
        {{"G3", "D4", "B4"}, {"G5", "", "F#5", "D5", "B4", "D5"}},
        {{"A3", "E4", "C#4"}, {"E5", "", "", "A4", "C#5", "E5"}},
    }};

    std::vector<Note> tune;
    std::vector<Note> beats;
    std::vector<Note> harmony;
    // Starts 83 ms late, to keep the first strike off the point where the loop joins.
    double start = EIGHTH / 4;
    for (const Bar& bar : BARS) {
        for (unsigned i = 0; i < bar.tune.size(); ++i)
            if (!bar.tune[i].empty())
                tune.push_back({start + i * EIGHTH, bar.tune[i], 1.8, i % 2 == 0 ? 0.0 : -3.0});
        for (unsigned i = 0; i < bar.chord.size(); ++i) {
            beats.push_back({start + 2 * i * EIGHTH, bar.chord[i], 1.4, i == 0 ? -3.0 : 0.0});
            // Each chord lasts 2.5 s and so fades under the first half second of the next bar.
            harmony.push_back({start, bar.chord[i], BAR * 1.25});
        }
        start += BAR;
    }
    return (played(span, chime, tune) + played(span, woodBar, beats).level(-5) +
            played(span, strings, harmony).level(-8))
        .reverb(1.8, -9);
}

Signal rocketMotor(Span span, const Curve& hz) {
    // The motor's voices all follow `hz`: at 1300 the shocks centre on 910 Hz and the roar below
    // on 286 Hz.
    const Signal shocks = crackle(span, 700, 250).bandPass(hz * 0.7, 0.7).lowPass(hz * 2);
    return flame(span, hz, 251) + rush(span, hz * 0.22, 3, 253).level(-5) + shocks.level(-8);
}

// The rocket stands in its own fire for two seconds, lifts off, and climbs out of hearing.
Signal liftOff(Span span) {
    const Curve brightness{{0, 600}, {1.7, 1300}, {2.4, 3600}, {3.5, 3000}, {7, 500}};
    // Thrust and brightness leap together from 1.7 s on, around the second thump at 2 s, which
    // marks the lift-off.
    const Curve thrust{{0.02, 0}, {0.2, 0.45}, {1.7, 0.55}, {2.3, 1}, {3.6, 0.9}, {6.8, 0}};
    const Signal pumps = whistle(span, glide(300, 1500, 1.3), 255).shaped({{0, 0}, {1.5, 1}, {3.5, 0}});
    Signal launch = rocketMotor(span, brightness).shaped(thrust) + pumps.level(-17);
    launch.add(thump(260, 70, 0.7).level(-4) + snap(900, 0.4, 257).level(-4), 0.02);
    launch.add(thump(200, 60, 1).level(-10), 2);
    return launch.reverb(1.8, -9);
}

// The motor cuts out after two seconds, and half a second later the warhead is let go.
Signal rocketFlight(Span span) {
    // The flame loses its brightness and then its loudness around 2 s, where the thump falls.
    const Signal motor =
        rocketMotor(span, {{1.9, 2600}, {2.3, 400}}).shaped({{0.01, 0}, {0.7, 1}, {1.98, 1}, {2.2, 0}});
    const Signal thinAir =
        rush(span, sweep(1300, 520, 5), 2, 260) + whistle(span, sweep(1700, 800, 5), 261).level(-12);
    // The thin air reaches its full level at 2.1 s, just as the motor dies, and so is left alone
    // until the warhead's clang at 2.5 s.
    Signal flight = motor + thinAir.shaped({{0, 0}, {2.1, 1}, {3.8, 0.8}, {4.9, 0}}).level(-10);
    flight.add(thump(250, 80, 0.4).level(-4), 2);
    flight.add(metalPlate(310, 0.7).level(-4) + snap(2500, 0.5, 263).level(-11), 2.5);
    return flight.reverb(1.2, -11);
}

// The dive eases after three seconds, and the pigeons fly up at five.
Signal homecoming(Span span) {
    // One speed drives wind, whistle and engine: the pulses go from 40 to 148 a second at 3.1 s,
    // then drop to 47 as the dive eases.
    const Curve speed{{0, 0.3}, {1.4, 1}, {3.1, 1.1}, {4.4, 0.35}};
    const Signal dive = rush(span, speed * 1100, 1.2, 270) + whistle(span, speed * 880, 271).level(-13) +
                        pulses(span, speed * 135, 0.3, 273).bandPass(speed * 600, 1.5).level(-5);
    // The strings enter one by one but all stop at 6.8 s, as each later note is shorter by the
    // same amount.
    const Signal chord = played(span, strings,
                                {{2.9, "D3", 3.9, -3},
                                 {3, "A3", 3.8},
                                 {3.1, "F#4", 3.7},
                                 {3.2, "A4", 3.6, -2},
                                 {3.4, "E5", 3.4, -6}});
    const Signal bells =
        played(span, chime,
               {{3.6, "A5", 2}, {4, "F#5", 2}, {4.4, "E5", 2}, {4.9, "D5", 2.1}, {4.92, "D6", 2.1, -4}});
    // Noise cut up by 13 pulses a second makes the wing beats, which set in at 4.9 s with the last
    // bells.
    const Signal wings = (noise(span, 274) * pulses(span, 13, 0.9, 275))
                             .bandPass(1300, 1)
                             .shaped({{4.9, 0}, {5.1, 1}, {6.3, 0}});
    // The dive stays dry and fades from 3 s, while the chord swells in its reverb and takes over.
    return dive.shaped({{0.01, 0}, {1.4, 1}, {3, 1}, {4.5, 0}}).level(0) +
           (chord + bells.level(-2) + wings.level(-17)).reverb(2, -7).level(1);
}

} // namespace

// The siren's curves and the waltz's bars are written for exactly these loop lengths, while the
// wasteland's swing follows its span.
std::vector<Recipe> sceneRecipes() {
    return {
        {"siren00", loop(6), -28, siren},         {"fire00", loop(6), -23, townBurning},
        {"nuclear00", loop(6), -22, wasteland},   {"about00", loop(8), -17, waltz},
        {"fau2Start00", once(7), -13, liftOff},   {"fau2Flight00", once(5), -16, rocketFlight},
        {"finMovie00", once(7), -16, homecoming},
    };
}

} // namespace bake::sound
