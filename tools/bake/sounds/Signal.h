#pragma once

#include "bake/sounds/Curve.h"

#include <cstddef>
#include <vector>

namespace bake::sound {

// How long a sound lasts, and whether its end runs on into its beginning.
struct Span {
    double seconds;
    bool loops;
};

constexpr Span once(double seconds) {
    return {.seconds = seconds, .loops = false};
}

constexpr Span loop(double seconds) {
    return {.seconds = seconds, .loops = true};
}

std::size_t samplesIn(double seconds);
double timeOf(std::size_t sample);

// A stretch of mono sound. A looping one is a circle: whatever is added past its end, and whatever still
// rings there in a filter or a room, comes in at its beginning, so it has no seam to hide.
class Signal {
public:
    explicit Signal(Span length);

    void add(const Signal& other, double startSeconds = 0);

    // The RMS of the loudest tenth of a second in dB, counting only what a phone's speaker can play.
    double loudness() const;
    Signal level(double loudnessDb) const;
    Signal shaped(const Curve& envelope) const;

    Signal lowPass(const Curve& hz, double q = 0.707) const;
    Signal highPass(const Curve& hz, double q = 0.707) const;
    Signal bandPass(const Curve& hz, double q) const;

    // Overdrives the sound: 1 warms it, 5 tears it.
    Signal driven(double drive) const;
    // Adds a tail that dies away in `seconds` and lies `wetDb` from the dry sound.
    Signal reverb(double seconds, double wetDb) const;

    Span span;
    std::vector<float> samples;
};

// A mix lasts as long as its longer layer.
Signal operator+(Signal a, const Signal& b);
// One signal as the envelope of another that is just as long.
Signal operator*(Signal a, const Signal& b);

} // namespace bake::sound
