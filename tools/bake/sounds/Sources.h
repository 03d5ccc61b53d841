#pragma once

#include "bake/sounds/Signal.h"

namespace bake::sound {

// Oscillators. In a loop the pitch bends by a hair, so that a whole number of cycles fits.
Signal sine(Span span, const Curve& hz);
Signal saw(Span span, const Curve& hz);
// One puff in each cycle. Roughness, from 0 to 1, makes the cylinders unequal and every stroke different.
Signal pulses(Span span, const Curve& hz, double roughness, unsigned seed);

// White noise. The same seed always gives the same samples.
Signal noise(Span span, unsigned seed);
// Noise that falls off toward the treble, as rushing air does.
Signal air(Span span, unsigned seed);
// Clicks at random moments, a few loud among many faint.
Signal crackle(Span span, const Curve& perSecond, unsigned seed);

// Wanders about 1, changing course `hz` times a second, and is back at its start when the span ends.
Curve drift(Span span, double depth, double hz, unsigned seed);

} // namespace bake::sound
