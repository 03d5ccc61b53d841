#pragma once

namespace qv {

// Moves the height that an aircraft steers for: a long step down, a short one up, and so on.
class LeadProgram {
public:
    struct Step {
        double dy;
        int hold; // frames that pass before the next one
    };

    explicit LeadProgram(Step stepDown) : dive(stepDown) {}

    // One frame. Gives how far the height moves; a step that is held back comes as soon as it may.
    double advance(bool isHeldBack = false) {
        if (inc < incLim) {
            ++inc;
            return 0;
        }
        if (isHeldBack)
            return 0;
        isDiving = !isDiving;
        const Step& step = isDiving ? dive : CLIMB;
        inc = 0;
        incLim = step.hold;
        return step.dy;
    }

private:
    static constexpr Step CLIMB{.dy = -100, .hold = 60};

    Step dive;
    bool isDiving = false;
    int inc = 0; // frames since the last step
    int incLim = 0;
};

} // namespace qv
