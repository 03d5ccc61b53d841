/*
 * Works out the turn of each frame from where the pilot wants to go. turn applies the present sign
 * and limit, and steer then sets both for the next frame. A break-off or a forced reversal
 * suspends steering while its countdown runs, and the break-off goes first. The sign belongs to
 * the fighter, which reads it for its bank.
 */
#include "enemies/fighter/FighterPilot.h"

#include "app/Global.h"

#include <algorithm>

namespace qv {
namespace {

// Radians a frame.
constexpr double TURN_ACCELERATION = 0.01;
// Lifts the slowest kind: Fighter0 turns at 0.02 in sight and 0.03 out of it.
constexpr double LEAST_OFF_SCREEN_RATE = 0.03;
constexpr double FIRST_DUEL_RATE = 0.04;

constexpr int FIRST_DUEL_DAY = 5; // its ace turns no harder than a beginner can follow
constexpr int OFF_SCREEN_DELAY = 1;

// A number of frames, chosen by a random number.
struct Span {
    int least = 0;
    int spread = 0;

    // For BREAK_OFF a random number of 0.5 gives 15 + 10 = 25 frames.
    int pick(double rnd) const { return whole(rnd * spread) + least; }
};

constexpr int LEAST_REACTION = 5;
constexpr Span BREAK_OFF{.least = 10, .spread = 30};
constexpr Span REVERSAL_HOLD{.least = 40, .spread = 40};
constexpr Span LONGEST_TURN{.least = 100, .spread = 80};
constexpr int STAGGER_PER_ID = 20;

} // namespace

FighterPilot::FighterPilot(int& rotSign, const FighterType& type, int id)
    : rotSign(rotSign), rotSpeedMAX0(global.level == FIRST_DUEL_DAY ? FIRST_DUEL_RATE : type.rotSpeedMAX),
      rotSpeedSuper(std::max(rotSpeedMAX0, LEAST_OFF_SCREEN_RATE)),
      changeRotSignDelay0(type.changeRotSignDelay),
      nextReverseRotSignCnt(LONGEST_TURN.least + STAGGER_PER_ID * id) {}

double FighterPilot::turn() {
    rotSpeed += TURN_ACCELERATION * rotSign;
    // The limit acts only in the direction of the sign, so an old turn dies away gradually: from
    // 0.04 to -0.04 takes 8 frames.
    if (rotSpeed * rotSign > rotSpeedCurrent)
        rotSpeed = rotSpeedCurrent * rotSign;
    return rotSpeed;
}

void FighterPilot::steer(Pursuit::Turn desired, double rnd) {
    if (defendLim > 0) {
        --defendLim;
    } else if (reverseRotSignLim > 0) {
        --reverseRotSignLim;
    } else {
        const double rotSpeedMAX = isOffScreen ? rotSpeedSuper : rotSpeedMAX0;
        rotSpeedCurrent = desired.isFine ? FINE_TURN_RATE : rotSpeedMAX;
        changeSignAfterDelay(desired.sign, rnd);
        reverseEndlessTurn(!desired.isFine, rnd);
    }
}

void FighterPilot::breakOff(double rnd) {
    rotSign = -rotSign;
    reverseRotSignCnt = 0;
    defendLim = BREAK_OFF.pick(rnd);
}

void FighterPilot::changeSignAfterDelay(int desiredSign, double rnd) {
    if (desiredSign == rotSign) {
        // Wanting the present turn again cancels a pending change.
        changeRotSignCntLim = 0;
        return;
    }
    if (changeRotSignCntLim == 0) {
        changeRotSignCnt = 0;
        // The least reaction also keeps this above 0, which would mean that nothing is pending.
        // With a delay of 100 and a random number of 0.5 it is 55, and the sign changes on the
        // 56th frame of asking.
        changeRotSignCntLim =
            Span{LEAST_REACTION, isOffScreen ? OFF_SCREEN_DELAY : changeRotSignDelay0}.pick(rnd);
    }
    if (changeRotSignCnt++ == changeRotSignCntLim) {
        rotSign = desiredSign;
        changeRotSignCntLim = 0;
    }
}

// Two aircraft could circle each other for ever, so after a long turn he tries the other way.
void FighterPilot::reverseEndlessTurn(bool isFullRate, double rnd) {
    // A new direction or a fine turn starts the count afresh, as noteBurst does.
    if (rotSign != oldRotSign || !isFullRate) {
        oldRotSign = rotSign;
        reverseRotSignCnt = 0;
    } else if (++reverseRotSignCnt == nextReverseRotSignCnt) {
        reverseRotSignCnt = 0;
        rotSign = -rotSign;
        reverseRotSignLim = REVERSAL_HOLD.pick(rnd);
        nextReverseRotSignCnt = LONGEST_TURN.pick(rnd);
    }
}

} // namespace qv
