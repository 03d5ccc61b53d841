#pragma once

#include "player/MachineGunFire.h"
#include "world/Events.h"

#include <span>

namespace qv {

// The player's guns and rocket rails, with the muzzle flames. A child of the aircraft, at its origin.
class MCGuns : public Node {
public:
    struct Loadout {
        int MCMachineGunCount = 1; // 0 to 4
        int machineGunCounterLim = 0;
        int rocketsNum = 0;
        double rocketSpeed = 0;
    };

    struct Gun {
        double offset; // along the wing
        int flameY;
        double extraDistance;
    };

    explicit MCGuns(const Loadout& loadout);

    // The first volley comes in the next frame.
    void start();
    void stop();

    // One frame.
    void step(double bank, double rnd, bool mayLaunch);

private:
    FiredData aimedShot(double rnd) const;
    void launchRocket(double rnd);
    void fireVolley(double spread, double rnd);
    void showFlames(bool isShown);
    void onRocketEnded() { isMCRockets = false; }

    Loadout loadout;
    std::span<const Gun> guns;
    std::vector<Ref<MachineGunFire>> flames;
    bool isStarted = false;
    int machineGunCounter = 0;
    int rocketCnt = 0;
    bool isMCRockets = false; // one is in the air
};

} // namespace qv
