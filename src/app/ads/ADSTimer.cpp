/*
 * Counts frames to show three digits one after another and then calls back.
 */
#include "app/ads/ADSTimer.h"

#include "app/ads/TimerN.h"

namespace qv {

namespace {

constexpr int FIRST_DIGIT_FRAME = 10;
constexpr int FRAMES_PER_DIGIT = 60;
constexpr int LAST_FRAME = 220;

} // namespace

ADSTimer::ADSTimer(std::function<void()> onEnd) : onEnd(std::move(onEnd)) {
    startFrames<&ADSTimer::count>();
}

void ADSTimer::count() {
    ++frCnt;
    // Digits come at frames 10, 70 and 130. At 190 the remainder fits again, but nextDigit is 0 by
    // then.
    if (frCnt % FRAMES_PER_DIGIT == FIRST_DIGIT_FRAME && nextDigit > 0)
        add<TimerN>(nextDigit--, WHITE);
    if (frCnt == LAST_FRAME) {
        stopAllFrames();
        onEnd();
    }
}

} // namespace qv
