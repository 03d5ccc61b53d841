#pragma once

#include "menus/common/GameImage.h"

namespace qv {

// One glowing puff of the mushroom's stem. It wanders from side to side as it rises, ever more slowly.
class NuclearSplashParticle : public GameImage {
public:
    // Starts so many px up the stem.
    explicit NuclearSplashParticle(int risen);

private:
    double stemHalfWidth() const;
    void rise();
    void wander();
    void startOver();

    double x0 = 0;   // where it is heading
    double x1 = 0;   // follows x0, and x follows it
    double kDec = 1; // px a frame
};

} // namespace qv
