#pragma once

namespace qv {

// Wing tips draw vapour when a deep bank is snapped back into the opposite turn.
class StreakTrigger {
public:
    enum class Phase { Idle, Starting, Running };

    // One frame. The tips emit in every frame that is not idle.
    Phase step(double bank, int rotSign);

private:
    bool isFr59 = false; // armed
    int trailFrCnt = 0;
};

} // namespace qv
