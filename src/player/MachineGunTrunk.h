#pragma once

#include "player/MachineGunFire.h"
#include "player/TurretMount.h"
#include "world/SmoothingFilter.h"

namespace qv {

// An enemy's gun turret: a child of its host that follows the player as far as its mount allows.
class MachineGunTrunk : public Node {
public:
    // The id is that of a TurretMount; rot is the rotation at rest; the last is the frames between shots.
    MachineGunTrunk(int id, double rot, int machineGunFrCounterLim);

    // Goes to its place in that frame of the host's roll.
    void setX(int fr);
    // For a host that has been destroyed: the turret goes to rest for good.
    void stopEnterFrame();

private:
    void onFrame();
    double hostRotation() const;
    void aim();
    double heldInRearArc(double raw) const;
    double heldInFrontArc(double raw) const;
    bool isInRange() const;
    double extraDistance() const;
    void fire();
    void onGameOver() { isGameOver = true; }

    int id;
    TurretMount mount;
    int machineGunFrCounterLim;
    int machineGunCounter = 0;
    int curFr = 0;
    double rotationStart;
    double rotationStReal; // toward the player, whatever the limits
    SmoothingFilter rotationsArr;
    Point fromCentre; // of the screen
    bool isGameOver = false;
    Ref<MachineGunFire> machineGunFire;
};

} // namespace qv
