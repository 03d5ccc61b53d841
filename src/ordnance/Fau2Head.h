#pragma once

#include "ordnance/Ordnance.h"
#include "world/EdgeArrow.h"
#include "world/SmoothingFilter.h"

namespace qv {

// One of the final day's two warheads. It comes in high from the right, turns over and dives; only a rocket
// can stop it.
class Fau2Head : public Ordnance {
public:
    // 0 or 1, which is also its arrow's slot.
    explicit Fau2Head(int id);

private:
    void onWorldMoved(Point shift);
    void turnOver();
    void trackWithArrow();
    void burnOut();
    void hitGround();
    void onGameOver() { arrow.hideForGood(); }
    void onHit(const Hit& hit) override;
    void blowUp();

    Ref<Node> stream; // the exhaust, hidden until the warhead comes into view
    Ref<Image> streamBody;
    EdgeArrow arrow;
    SmoothingFilter rotArr;
    double k0 = 0;
    double speed = 0;
    bool isDestructed = false;
};

} // namespace qv
