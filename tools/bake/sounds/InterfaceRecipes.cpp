/*
 * Builds the short sounds of menus, counters and rewards out of tuned voices. Sounds that occur on
 * several notes come from functions that return a maker for a given note; the rest are makers
 * themselves. The table at the end gives each one its name, length and loudness. A maker that
 * hands its span to a voice changes with that length, but the note times in the tunes are fixed
 * seconds and must be fitted to it by hand.
 */
#include "bake/sounds/Instruments.h"
#include "bake/sounds/Recipe.h"

namespace bake::sound {
namespace {

// A fingertip on a wooden key. A button's release answers its press a fourth or a fifth higher.
auto tap(std::string_view note) {
    // The name becomes a frequency when the table is built, so the maker holds a plain number and
    // not a view of the text.
    return [hz = pitch(note)](Span span) {
        return woodBar(hz, span.seconds) + woodBar(hz / 2, span.seconds / 2).level(-8) +
               snap(2600, 0.012, 200).level(-15);
    };
}

// A bubble bursting upward onto its note.
auto pop(std::string_view note) {
    return [hz = pitch(note)](Span span) {
        Signal bubble =
            sine(span, glide(hz * 0.4, hz, 0.014)).shaped(decay(0.16, 0.003)).driven(1.3).level(0) +
            snap(1800, 0.015, 201).level(-12);
        // The chime waits until the bubble has climbed to about 93% of its note, and at 0.03 +
        // 0.12 s it ends with the 0.15 s recipe.
        bubble.add(chime(2 * hz, 0.12).level(-9), 0.03);
        return bubble;
    };
}

// It has died away before the counter's next step, so that the ticks do not smear into a tone.
Signal coin(Span span) {
    // The wooden knock, a fifth below, is over at 0.05 s and leaves the chime alone for the last
    // 0.03 s.
    return chime(pitch("A6"), span.seconds) + woodBar(pitch("D6"), 0.05).level(-5);
}

Signal extraLife(Span span) {
    return played(span, chime,
                  {{0, "D5", 0.5, -3},
                   {0.06, "F#5", 0.5, -3},
                   {0.12, "A5", 0.55, -2},
                   {0.18, "D6", 0.8},
                   {0.26, "A6", 0.6, -7}})
        .reverb(0.6, -11);
}

Signal fanfare(Span span) {
    // Horn notes sound 0.12 s longer than written, so these short ones run into each other rather
    // than leaving gaps.
    const Signal lead = played(span, horn,
                               {
                                   {0, "A4", 0.06},
                                   {0.11, "D5", 0.06},
                                   {0.22, "F#5", 0.06},
                                   {0.33, "A5", 0.13},
                                   {0.55, "F#5", 0.05},
                                   {0.66, "A5", 0.45, 1},
                               });
    const Signal band = played(span, horn,
                               {
                                   {0.33, "D4", 0.13},
                                   {0.33, "F#4", 0.13},
                                   {0.66, "D4", 0.45},
                                   {0.66, "A4", 0.45},
                                   {0.66, "D5", 0.45},
                                   {0.66, "F#5", 0.45},
                               });
    Signal all =
        lead + band.level(-1) + played(span, chime, {{0.66, "D6", 0.9}, {0.74, "A6", 0.8, -5}}).level(-7);
    // The drum falls onto D3, the root of the last chord, and strikes together with it at 0.66 s.
    all.add(thump(220, pitch("D3"), 0.6).level(-8) + snap(4000, 0.6, 202).level(-17), 0.66);
    return all.reverb(0.9, -10);
}

Signal refusal(Span span) {
    // Falls by a minor third to D#, a note outside the D major that the tunes keep to, so it
    // sounds wrong on purpose.
    return played(span, woodBar, {{0, "F#4", 0.18}, {0.11, "D#4", 0.24}}).driven(1.5).lowPass(1600);
}

Signal hint(Span span) {
    return played(span, chime, {{0, "A5", 0.35, -2}, {0.09, "E6", 0.4}}).reverb(0.35, -13);
}

// A spanner's ratchet, tightening, and two notes for the finished job.
auto upgrade(std::string_view first, std::string_view second) {
    // The copies here are only views, read when the sound is made. Pass literals, as the table
    // does, or text that lives as long as the recipe.
    return [=](Span span) {
        Signal work = played(span, chime, {{0.42, first, 0.7, -2}, {0.52, second, 0.9}});
        // The seven teeth climb from 640 to 910 Hz, each with its own noise. The last one ends at
        // 0.35 s, before the first chime at 0.42 s.
        for (unsigned tooth = 0; tooth < 7; ++tooth)
            work.add(metalPlate(640 + 45 * tooth, 0.05).level(-13) +
                         snap(2400, 0.025, 210 + tooth).level(-15),
                     0.05 * tooth);
        return work.reverb(0.7, -12);
    };
}

} // namespace

std::vector<Recipe> interfaceRecipes() {
    return {
        {"levels00", once(0.2), -19, tap("D5")},
        {"levels01", once(0.2), -19, tap("A5")},
        {"levels02", once(0.15), -22, tap("B4")},
        {"levels03", once(0.15), -22, tap("E5")},
        {"levels04", once(0.15), -22, tap("F#5")},
        {"levels05", once(0.08), -23, tap("A5")},
        {"levels06", once(0.08), -25, tap("D6")},
        {"pop00", once(0.15), -18, pop("A5")},
        {"pop01", once(0.15), -18, pop("B5")},
        {"coin00", once(0.08), -27, coin},
        {"extraLife", once(0.8), -17, extraLife},
        {"victory00", once(1.5), -14, fanfare},
        {"error01", once(0.3), -19, refusal},
        {"help00", once(0.4), -20, hint},
        {"upgrade00", once(1.2), -18, upgrade("D5", "A5")},
        {"upgrade01", once(1.2), -18, upgrade("A5", "D6")},
    };
}

} // namespace bake::sound
