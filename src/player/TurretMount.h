#pragma once

#include "world/Roll.h"

namespace qv {

// Where a turret sits on its host and how far it may swing, for each frame of the host's roll.
class TurretMount {
public:
    // 0 is the two-seater's gun; 1 to 4 are the bombers', 5 to 9 the heavy bomber's.
    explicit TurretMount(int id);

    Point placeAt(int frame) const { return {xArr[frame], y}; }
    // Radians from the host's nose, in -pi..pi.
    double leftLimitAt(int frame) const { return wrapAngle(rotLimLeftArr[frame]); }
    double rightLimitAt(int frame) const { return wrapAngle(rotLimRightArr[frame]); }

    // A turret that does not face forward covers the tail.
    const bool facesForward;

private:
    double y;
    RollTable xArr;
    RollTable rotLimLeftArr;
    RollTable rotLimRightArr;
};

} // namespace qv
