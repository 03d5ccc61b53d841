#pragma once

#include "display/Quad.h"

namespace qv {

// An invisible square that takes the touches which begin on it, and does nothing with them.
class BackToLevelBtn : public Quad {
public:
    BackToLevelBtn() : Quad(SIDE, SIDE) {
        centrePivot();
        alpha = 0;
    }

private:
    static constexpr double SIDE = 60;
};

} // namespace qv
