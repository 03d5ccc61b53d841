#pragma once

#include "display/MovieClip.h"
#include "world/AssetSet.h"
#include "world/GaugeFade.h"

#include <functional>

namespace qv {

// The ring that pops up around a fighter after a hit and shows the health it has left.
class HealthCircle : public Node {
public:
    explicit HealthCircle(double scale, AssetSet set = AssetSet::Game);

    // A fraction below 1 pops and fades; exactly 1 starts a refill.
    void init(double kHealth);
    // Only chooses the picture, for an owner that shows the ring itself: 0 is full and 1 is empty.
    void fill(double kHealth);

    std::function<void()> onRefilled;

private:
    void onFrame();
    void refill();
    void popAndFade();

    Ref<MovieClip> healthCircle;
    GaugeFade fade;
    double scaleSpeed = 0;
    bool toFullHealth = false;
    int frCnt = 0; // frames of refill; a hit that interrupts it does not reset them
};

} // namespace qv
