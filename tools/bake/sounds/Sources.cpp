/*
 * Makes raw sound from nothing but a span, curves and seeds. The pitched sources first add up
 * their cycles sample by sample, so a sweeping pitch never makes the phase jump, and then read the
 * waveform off that count. The noisy ones draw their random values up front and look them up by
 * index. Both fill their signal through generated, whereas drift returns a curve for steering
 * other sounds.
 */
#include "bake/sounds/Sources.h"

#include "bake/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace bake::sound {
namespace {

constexpr std::size_t CYLINDERS = 4;
constexpr double PUFF_SHARPNESS = 22;

// From -1 to 1. The standard distributions differ between libraries; the generator itself does not.
std::vector<double> randomValues(std::size_t count, unsigned seed) {
    // The generator yields 0 up to its max, which map to -1 and 1.
    std::mt19937 generator(seed);
    std::vector<double> values(count);
    for (double& value : values)
        value = 2.0 * static_cast<double>(generator()) / std::mt19937::max() - 1;
    return values;
}

// The cycles completed before each sample, and last of all by the end of the span.
std::vector<double> cyclesOf(Span span, const Curve& hz) {
    // The extra entry lets saw read cycles[i + 1] at the last sample, and gives the total that the
    // bend needs.
    std::vector<double> cycles(samplesIn(span.seconds) + 1);
    for (std::size_t i = 1; i < cycles.size(); ++i)
        cycles[i] = cycles[i - 1] + hz(timeOf(i)) / SAMPLE_RATE;
    if (span.loops) {
        // A loop with 440.3 cycles is scaled by 440 / 440.3 and ends on exactly 440. One with less
        // than half a cycle would round to none and stand still.
        const double bend = std::round(cycles.back()) / cycles.back();
        for (double& count : cycles)
            count *= bend;
    }
    return cycles;
}

template <class SampleAt>
Signal generated(Span span, SampleAt sampleAt) {
    Signal signal(span);
    for (std::size_t i = 0; i < signal.samples.size(); ++i)
        signal.samples[i] = static_cast<float>(sampleAt(i));
    return signal;
}

double fractionOf(double value) {
    return value - std::floor(value);
}

} // namespace

Signal sine(Span span, const Curve& hz) {
    const std::vector<double> cycles = cyclesOf(span, hz);
    return generated(span, [&](std::size_t i) { return std::sin(TAU * cycles[i]); });
}

Signal saw(Span span, const Curve& hz) {
    const std::vector<double> cycles = cyclesOf(span, hz);
    return generated(span, [&](std::size_t i) {
        // The half cycle makes the ramp start at 0 and puts its jump in mid-cycle.
        const double ramp = 2 * fractionOf(cycles[i] + 0.5) - 1;
        // Rounding the jump over the sample on either side of it keeps aliases out of the overtones.
        const double nearness = std::max(0.0, 1 - (1 - std::abs(ramp)) / (2 * (cycles[i + 1] - cycles[i])));
        // At 0.01 cycles a sample, a quarter sample before the jump, ramp is 0.995 and nearness
        // 0.75, so the result is 0.995 - 0.5625, about 0.43. Samples further than one from the
        // jump stay as they are.
        return ramp - std::copysign(nearness * nearness, ramp);
    });
}

Signal pulses(Span span, const Curve& hz, double roughness, unsigned seed) {
    const std::vector<double> cycles = cyclesOf(span, hz);
    // One value for each stroke begun; the extra ones make sure that the first four, which double
    // as the cylinders' own, exist in a short span too.
    const std::vector<double> chance =
        randomValues(static_cast<std::size_t>(cycles.back()) + CYLINDERS, seed);
    return generated(span, [&](std::size_t i) {
        const auto stroke = static_cast<std::size_t>(cycles[i]);
        const double strength = 1 + roughness * (chance[stroke % CYLINDERS] + chance[stroke]) / 2;
        const double age = fractionOf(cycles[i]) * PUFF_SHARPNESS;
        // Peaks at 1 when age is 1, a 22nd of the way into the cycle, and has all but vanished
        // when the next puff starts.
        return strength * age * std::exp(1 - age);
    });
}

Signal noise(Span span, unsigned seed) {
    const std::vector<double> chance = randomValues(samplesIn(span.seconds), seed);
    return generated(span, [&](std::size_t i) { return chance[i]; });
}

Signal air(Span span, unsigned seed) {
    const Signal white = noise(span, seed);
    // All three come from the same noise, so they add up to 1.55 in the deep bass, while high
    // above 1500 Hz little but the 0.15 is left.
    return white.lowPass(300, 0.5) + white.lowPass(1500, 0.5).shaped(0.4) +
           white.lowPass(7000, 0.5).shaped(0.15);
}

Signal crackle(Span span, const Curve& perSecond, unsigned seed) {
    const std::size_t count = samplesIn(span.seconds);
    const std::vector<double> chance = randomValues(2 * count, seed);
    return generated(span, [&](std::size_t i) {
        // The absolute value is spread evenly from 0 to 1, so this holds for perSecond samples in
        // a second on average.
        const bool clicks = std::abs(chance[i]) < perSecond(timeOf(i)) / SAMPLE_RATE;
        // The size needs a draw of its own, as the one that passed the test is always tiny. Cubing
        // keeps the sign and turns 0.5 into 0.125.
        return clicks ? std::pow(chance[count + i], 3) : 0;
    });
}

Curve drift(Span span, double depth, double hz, unsigned seed) {
    // Rounded up to whole turns, which are then spread evenly over the span. There must be at
    // least one, because the index below is a remainder by turns.
    const auto turns = static_cast<std::size_t>(std::ceil(span.seconds * hz));
    return Curve([=, chance = randomValues(turns, seed)](double time) {
        const double position = time / span.seconds * static_cast<double>(turns);
        const auto turn = static_cast<std::size_t>(position);
        const double x = fractionOf(position);
        // The remainder leads the last turn back to the first value. The cubic is flat at both
        // ends, so the curve has no corners where it changes course.
        return 1 + depth * std::lerp(chance[turn % turns], chance[(turn + 1) % turns], x * x * (3 - 2 * x));
    });
}

} // namespace bake::sound
