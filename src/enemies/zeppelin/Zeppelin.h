#pragma once

#include "enemies/Enemy.h"

namespace qv {

// The airship: it drifts to the right, rolling slowly, and launches its ten fighters once it is hurt.
class Zeppelin : public Enemy {
public:
    // The id chooses one of three variants.
    Zeppelin(int MCMachineGunCount, int id);

    // Its arrow takes the slot after those of the formation. Call this before the first frame.
    void setArrowDataArr(int enemiesArrLength);

    bool isAlive() const;
};

} // namespace qv
