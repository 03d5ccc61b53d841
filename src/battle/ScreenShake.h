#pragma once

#include "display/Maths.h"

#include <array>
#include <optional>

namespace qv {

// The jolts of the screen after a blast: twelve, of three frames each.
class ScreenShake {
public:
    void restart(double amplitude) {
        shakeArrK = amplitude;
        frCntShake = 0;
    }

    // One frame. Gives the scene's new offset in the frames in which it changes; the last is zero.
    std::optional<Point> step() {
        const std::size_t frame = frCntShake++;
        if (frame % FRAMES_PER_JOLT != 0)
            return std::nullopt;
        const std::size_t jolt = frame / FRAMES_PER_JOLT;
        return isOver() ? Point{} : Point{shakeArr.at(jolt), shakeArr.at(jolt + 1)} * shakeArrK;
    }

    bool isOver() const { return frCntShake > JOLTS * FRAMES_PER_JOLT; }

private:
    static constexpr std::size_t JOLTS = 12;
    static constexpr std::size_t FRAMES_PER_JOLT = 3;
    // Jolt i is the pair at i and i + 1. The thirteenth pair is never shown: the scene is back at rest in its
    // frame.
    static constexpr std::array<double, JOLTS + 2> shakeArr{-2.5, -1,  2,   -5, -3,   -4.6, -2.3,
                                                            -5.6, 3.2, 0.9, 4,  -4.6, -4,   4};

    double shakeArrK = 0;
    std::size_t frCntShake = 0;
};

} // namespace qv
