#pragma once

#include "bake/sounds/Sources.h"

#include <string_view>

// The voices that recipes share. Each comes at a loudness of 0 dB.
namespace bake::sound {

// The frequency of a note such as "A4" or "F#5". Tunes and chimes keep to D major, as they may overlap.
double pitch(std::string_view note);

struct Note {
    double time;
    std::string_view name;
    double seconds;
    double db = 0;
};

using Instrument = Signal (*)(double hz, double seconds);

Signal played(Span span, Instrument instrument, const std::vector<Note>& notes);

Signal chime(double hz, double seconds);
Signal woodBar(double hz, double seconds);
Signal metalPlate(double hz, double seconds);
Signal horn(double hz, double seconds);
Signal strings(double hz, double seconds);

// The falling tone of a blow, with overtones that suggest its depth on a small speaker.
Signal thump(double fromHz, double toHz, double seconds);
// A short burst of noise about one frequency.
Signal snap(double hz, double seconds, unsigned seed);
// Air rushing past; its colour follows `hz`.
Signal rush(Span span, const Curve& hz, double q, unsigned seed);
// A breathy tone, as of air over fins.
Signal whistle(Span span, const Curve& hz, unsigned seed);
// Turbulent burning, no brighter than `hz`.
Signal flame(Span span, const Curve& hz, unsigned seed);

} // namespace bake::sound
