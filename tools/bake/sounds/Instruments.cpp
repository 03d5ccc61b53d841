/*
 * Turns pitches, lengths and curves into the voices that the recipes mix. Struck bodies are sums
 * of decaying sines, horn and strings are filtered pairs of saws, and the remaining voices are
 * shaped tones or filtered noise. Each voice ends by setting its level, so a recipe's own level()
 * calls decide the balance, however much a filter or envelope took away.
 */
#include "bake/sounds/Instruments.h"

#include <cmath>

namespace bake::sound {
namespace {

// One way in which a struck body vibrates, relative to its lowest.
struct Mode {
    double ratio;
    double gain;
    // A share of the body's whole length.
    double life;
};

Signal struck(double hz, double seconds, std::initializer_list<Mode> modes) {
    Signal body(once(seconds));
    for (const Mode& mode : modes) {
        // Each mode is cut off as its decay nears 60 dB down. In a chime of 0.5 s the highest
        // mode, with a life of 0.12, is over after 0.06 s.
        const double life = seconds * mode.life;
        body.add(sine(once(life), hz * mode.ratio).shaped(decay(life) * mode.gain));
    }
    return body.level(0);
}

// Two players who never quite agree on the pitch.
Signal unison(Span span, const Curve& hz, double detune) {
    return saw(span, hz * (1 - detune)) + saw(span, hz * (1 + detune)).shaped(0.6);
}

} // namespace

double pitch(std::string_view note) {
    constexpr std::string_view SCALE_FROM_C = "C D EF G A B";
    // The index in the scale is the number of semitones above C, with blanks standing for the
    // black keys. "F#5" gives 5 + 1 = 6 and octave 5, so 440 * 2^(1 - 3/12) = 740 Hz. Names need a
    // capital letter, sharps rather than flats, and one octave digit.
    const int semitone = static_cast<int>(SCALE_FROM_C.find(note.front())) + (note[1] == '#' ? 1 : 0);
    const int octave = note.back() - '0';
    return 440 * std::exp2(octave - 4 + (semitone - 9) / 12.0);
}

Signal played(Span span, Instrument instrument, const std::vector<Note>& notes) {
    Signal part(span);
    for (const Note& note : notes)
        part.add(instrument(pitch(note.name), note.seconds).level(note.db), note.time);
    // Levelling the whole part makes each note's `db` count only against the other notes.
    return part.level(0);
}

Signal chime(double hz, double seconds) {
    // The second mode lies 0.3% above the first, so the two beat slowly: about 2.6 times a second
    // at 880 Hz.
    return struck(hz, seconds,
                  {{1, 1, 1}, {1.003, 0.3, 0.9}, {2, 0.35, 0.6}, {3.01, 0.12, 0.35}, {5.43, 0.1, 0.12}});
}

Signal woodBar(double hz, double seconds) {
    return struck(hz, seconds, {{1, 1, 1}, {2, 0.15, 0.6}, {3.98, 0.3, 0.3}, {9.1, 0.08, 0.1}});
}

Signal metalPlate(double hz, double seconds) {
    return struck(hz, seconds,
                  {{1, 1, 0.8},
                   {1.59, 0.8, 1},
                   {2.14, 0.7, 0.7},
                   {2.92, 0.6, 0.8},
                   {4.15, 0.4, 0.5},
                   {5.71, 0.3, 0.3}});
}

Signal horn(double hz, double seconds) {
    constexpr double RELEASE = 0.12;
    // The note sounds for RELEASE longer than `seconds`. `seconds` must exceed the 0.04 of the
    // curve below, or its points would be out of order.
    const Curve breath{{0, 0}, {0.02, 1}, {seconds, 0.7}, {seconds + RELEASE, 0}};
    const Curve brightness{{0, 1.5}, {0.04, 5.5}, {seconds, 3}, {seconds + RELEASE, 1.2}};
    const Curve lips = glide(0.97, 1, 0.015) * wobble(0.003, 5.5);
    return unison(once(seconds + RELEASE), lips * hz, 0.002)
        .lowPass(brightness * hz, 0.9)
        .shaped(breath)
        .level(0);
}

Signal strings(double hz, double seconds) {
    const Curve bow{{0, 0}, {seconds * 0.3, 1}, {seconds * 0.6, 0.8}, {seconds, 0}};
    return unison(once(seconds), wobble(0.002, 4.7) * hz, 0.003).lowPass(2.5 * hz, 0.6).shaped(bow).level(0);
}

Signal thump(double fromHz, double toHz, double seconds) {
    // The pitch settles early, while the blow is still loud: from 280 to 100 Hz over 0.22 s, it is
    // at 166 Hz after 28 ms.
    return sine(once(seconds), glide(fromHz, toHz, seconds / 8)).shaped(decay(seconds)).driven(2).level(0);
}

Signal snap(double hz, double seconds, unsigned seed) {
    return noise(once(seconds), seed).bandPass(hz, 1).lowPass(3 * hz).shaped(decay(seconds, 0.0005)).level(0);
}

Signal rush(Span span, const Curve& hz, double q, unsigned seed) {
    return air(span, seed).bandPass(hz, q).level(0);
}

Signal whistle(Span span, const Curve& hz, unsigned seed) {
    const Curve unsteady = hz * drift(span, 0.005, 18, seed);
    const Signal tone = sine(span, unsteady) + sine(span, unsteady * 2).shaped(0.12);
    return (tone.shaped(drift(span, 0.3, 25, seed + 1)).level(0) + rush(span, hz, 14, seed).level(-2))
        .level(0);
}

Signal flame(Span span, const Curve& hz, unsigned seed) {
    const Signal gas = air(span, seed).highPass(110).shaped(drift(span, 0.55, 32, seed + 1));
    // Driving comes before the low-pass, so that the overtones it adds are cut off at `hz` too.
    return gas.driven(2.5).lowPass(hz).level(0);
}

} // namespace bake::sound
