#pragma once

#include "ordnance/GroundHealthLine.h"

namespace qv {

// What a bomb on the ground looks like from the air: a flash over the bottom edge, and the ground's health.
// It leaves its parent when it has faded, unless the ground is destroyed.
class BombExplosion : public Node {
public:
    BombExplosion();

    // The ground's remaining health, from 0 to 1.
    void init(double kGroundHealth);

private:
    static constexpr int FRAMES_BETWEEN_SOUNDS = 3;

    void flash();
    void collapse();

    Ref<Quad> bg;
    Ref<GroundHealthLine> healthLine;
    int frCnt = 0; // frames left
    int soundCnt = FRAMES_BETWEEN_SOUNDS;
    double incBgY = 0;
};

} // namespace qv
