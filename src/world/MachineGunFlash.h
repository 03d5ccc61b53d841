#pragma once

#include "display/MovieClip.h"
#include "world/Pool.h"

namespace qv {

// The spark of a hit. It stays a child of its owner and hides while it is free.
class MachineGunFlash : public Pooled {
public:
    enum class Style { Bomber, Fighter, Player };

    explicit MachineGunFlash(Style style);

    // Plays once.
    void init(double fps);

private:
    void onComplete();

    Ref<MovieClip> machineGunFlash;
};

// The flashes that one aircraft or piece of ordnance carries.
class HitFlashes {
public:
    struct Pose {
        Point point; // in the owner's frame
        double rotation = 0;
        double scale = 1;
        double fps = 60;
    };

    // How many an enemy aircraft carries, by the number of the player's guns.
    static int neededAgainst(int MCMachineGunCount) { return 4 + 3 * MCMachineGunCount; }

    // The flashes become the owner's top children.
    void build(Node& owner, int count, MachineGunFlash::Style style);
    // Shows nothing if all are busy.
    void show(const Pose& pose);
    // The flash of a hit, turned and sized by the frame's random number.
    void showHit(Point point, double rnd);

private:
    Pool<MachineGunFlash> machineGunFlashsArr;
};

} // namespace qv
