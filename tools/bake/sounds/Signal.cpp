/*
 * Does the arithmetic of sampled sound: placing, measuring, levelling, filtering, overdriving and
 * echoing. The filters, the overdrive and the room are per-sample steps that processed runs over
 * the input, some with a memory that lasts from one sample to the next. Loudness is measured
 * behind the high pass, level scales by the difference from it, and reverb levels its echoes
 * against the dry sound. Apart from add, the methods leave their signal alone and return another.
 */
#include "bake/sounds/Signal.h"

#include "bake/Catalogue.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

constexpr double SPEAKER_FLOOR_HZ = 200;
constexpr double LOUDNESS_WINDOW_SECONDS = 0.1;
constexpr std::size_t RETUNE_EVERY_SAMPLES = 16;

// Passes every sample through `step`. A loop goes round once beforehand, to fill the step's memory.
template <class Step>
Signal processed(const Signal& input, Step step) {
    Signal output(input.span);
    // The second lap starts with the memory the first one left, and overwrites the first lap's
    // output.
    for (int lap = input.span.loops ? 2 : 1; lap > 0; --lap)
        for (std::size_t i = 0; i < input.samples.size(); ++i)
            output.samples[i] = static_cast<float>(step(input.samples[i], i));
    return output;
}

struct Bands {
    double low;
    double middle;
    double high;
};

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
Signal filtered(const Signal& input, const Curve& hz, double q, double Bands::*band) {
    double gain = 0;
    double middleState = 0;
    double lowState = 0;
    return processed(input, [&](double sample, std::size_t i) {
        // The tangent grows without bound as the cutoff nears half of SAMPLE_RATE, so hz must stay
        // below that. Index 0 sets the gain before its first use.
        if (i % RETUNE_EVERY_SAMPLES == 0)
            gain = std::tan(std::numbers::pi * hz(timeOf(i)) / SAMPLE_RATE);
        // The bands depend on one another within one sample; solving for high first, from the old
        // states, breaks that circle.
        const double high = (sample - (1 / q + gain) * middleState - lowState) / (1 + gain * (gain + 1 / q));
        const double middle = gain * high + middleState;
        const double low = gain * middle + lowState;
        middleState = gain * high + middle;
        lowState = gain * middle + low;
        // Dividing by q gives the middle band a gain of 1 at its centre, whatever q is.
        return Bands{low, middle / q, high}.*band;
    });
}

// Delay lines of unrelated lengths that feed one another, each losing its treble first.
class Room {
public:
    explicit Room(double seconds) {
        // The feedback makes low notes lose 60 dB in the given seconds, whatever the line's
        // length: a line a tenth as long gets 0.001^0.1, about 0.5, and ten trips leave 0.001.
        for (std::size_t length : {887, 1153, 1427, 1783, 2141, 2557, 3011, 3571})
            lines.push_back({std::vector<double>(length), std::pow(0.001, timeOf(length) / seconds)});
    }

    double operator()(double sample, std::size_t) {
        double sum = 0;
        for (Line& line : lines) {
            line.out += TREBLE_KEPT * (line.feedback * line.memory[line.head] - line.out);
            sum += line.out;
        }
        // Taking twice the mean from each line mixes them without changing their total energy.
        // With one line at 1 and seven at 0, scattered is 0.25, and 0.75² + 7 · 0.25² is 1 again.
        const double scattered = 2 * sum / static_cast<double>(lines.size());
        for (Line& line : lines) {
            line.memory[line.head] = sample + line.out - scattered;
            line.head = line.head + 1 == line.memory.size() ? 0 : line.head + 1;
            sample = -sample;
        }
        return sum;
    }

private:
    static constexpr double TREBLE_KEPT = 0.6;

    struct Line {
        std::vector<double> memory;
        double feedback;
        std::size_t head = 0;
        double out = 0;
    };

    std::vector<Line> lines;
};

} // namespace

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / SAMPLE_RATE;
}

Signal::Signal(Span length) : span(length), samples(samplesIn(length.seconds)) {}

void Signal::add(const Signal& other, double startSeconds) {
    std::size_t at = samplesIn(startSeconds);
    for (float sample : other.samples) {
        if (at >= samples.size()) {
            if (!span.loops)
                return;
            // A remainder, not zero, because the start itself may lie several laps past the end.
            at %= samples.size();
        }
        samples[at++] += sample;
    }
}

double Signal::loudness() const {
    const std::vector<float> heard = highPass(SPEAKER_FLOOR_HZ).samples;
    const std::size_t window = samplesIn(LOUDNESS_WINDOW_SECONDS);
    double energy = 0;
    double greatest = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const double entering = heard[i];
        const double leaving = i < window ? 0 : heard[i - window];
        // A running sum of squares over the last window: one sample comes in, the one a window
        // older drops out.
        energy += entering * entering - leaving * leaving;
        greatest = std::max(greatest, energy);
    }
    // Divides by the whole window even if the sound is shorter, so a brief click counts as
    // quieter. Silence gives minus infinity.
    return 10 * std::log10(greatest / static_cast<double>(window));
}

Signal Signal::level(double loudnessDb) const {
    // Over 20, since this scales amplitude, not energy: from -20 to -14 dB is a factor of 10^0.3,
    // about 2.
    return shaped(std::pow(10, (loudnessDb - loudness()) / 20));
}

Signal Signal::shaped(const Curve& envelope) const {
    Signal output = *this;
    for (std::size_t i = 0; i < samples.size(); ++i)
        output.samples[i] *= static_cast<float>(envelope(timeOf(i)));
    return output;
}

Signal Signal::lowPass(const Curve& hz, double q) const {
    return filtered(*this, hz, q, &Bands::low);
}

Signal Signal::highPass(const Curve& hz, double q) const {
    return filtered(*this, hz, q, &Bands::high);
}

Signal Signal::bandPass(const Curve& hz, double q) const {
    return filtered(*this, hz, q, &Bands::middle);
}

Signal Signal::driven(double drive) const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The peak is brought to drive before the tanh, so the input's own level does not matter; a
    // drive of 2.5 peaks at 0.99.
    const double gain = drive / std::max(-lowest, highest);
    return processed(*this, [gain](double sample, std::size_t) { return std::tanh(gain * sample); });
}

Signal Signal::reverb(double seconds, double wetDb) const {
    // The room returns echoes alone, hence the dry sound is added here. The length stays the same,
    // so a sound that does not loop cuts its tail at the end.
    return *this + processed(*this, Room(seconds)).level(loudness() + wetDb);
}

Signal operator+(Signal a, const Signal& b) {
    if (b.samples.size() > a.samples.size())
        return b + a;
    a.add(b);
    return a;
}

Signal operator*(Signal a, const Signal& b) {
    // Stops at the shorter of the two; samples of a beyond b's end would stay as they are.
    std::ranges::transform(a.samples, b.samples, a.samples.begin(), std::multiplies{});
    return a;
}

} // namespace bake::sound
