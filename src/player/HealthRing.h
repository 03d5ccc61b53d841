#pragma once

#include "world/HealthCircle.h"

namespace qv {

// A fighter's health circle, over the disc that flashes at each hit.
class HealthRing : public Node {
public:
    HealthRing(AssetSet set, double scale, double ringY)
        : flash(addCentred<Image>({}, assetsOf(set).texture("healthCircleFlash_x3"))),
          healthCircle(add<HealthCircle>(scale, set)) {
        y = ringY;
        flash->setScale(scale);
        hideFlash();
    }

    void showHit(double kHealth) {
        healthCircle->init(kHealth);
        flash->visible = true;
    }
    void hideFlash() { flash->visible = false; }
    // Undoes the aircraft's rotation.
    void keepUpright() { rotation = -parent()->rotation; }

    HealthCircle& circle() { return *healthCircle; }

private:
    Ref<Image> flash;
    Ref<HealthCircle> healthCircle;
};

} // namespace qv
