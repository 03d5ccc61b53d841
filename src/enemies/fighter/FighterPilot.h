#pragma once

#include "enemies/fighter/FighterType.h"
#include "world/Pursuit.h"

namespace qv {

// Decides which way a fighter turns, and how hard. He is slow to change his mind, which is the player's
// chance.
class FighterPilot {
public:
    // He works the fighter's turn sign. The id keeps the pilots of one group from reversing together.
    FighterPilot(int& rotSign, const FighterType& type, int id);

    // One frame: returns the angle to turn by.
    double turn();
    // One frame of decisions; rnd is the frame's random number.
    void steer(Pursuit::Turn desired, double rnd);

    // A hit makes him break off: he reverses his turn and holds his fire for a moment.
    void breakOff(double rnd);
    // While he has a target to fire at, he stays in his turn.
    void noteBurst() { reverseRotSignCnt = 0; }

    bool isDefending() const { return defendLim > 0; }

    // Out of sight he reacts at once and turns harder, to come back soon.
    bool isOffScreen = false;

private:
    void changeSignAfterDelay(int desiredSign, double rnd);
    void reverseEndlessTurn(bool isFullRate, double rnd);

    int& rotSign;
    const double rotSpeedMAX0;
    const double rotSpeedSuper;
    const int changeRotSignDelay0;

    double rotSpeed = 0;
    double rotSpeedCurrent = 0; // this frame's limit
    int changeRotSignCnt = 0;
    int changeRotSignCntLim = 0; // 0 while no change is pending
    int oldRotSign = 0;
    int reverseRotSignCnt = 0; // frames of unbroken full-rate turning
    int nextReverseRotSignCnt;
    int reverseRotSignLim = 0; // frames for which he holds a forced reversal
    int defendLim = 0;         // frames for which he holds a break-off
};

} // namespace qv
