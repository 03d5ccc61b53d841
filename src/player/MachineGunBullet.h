#pragma once

#include "player/Tracer.h"
#include "world/Events.h"
#include "world/Pool.h"

namespace qv {

// Flies straight across the screen, whatever the world does, and tells the other side where it is.
// It stays in the tree and hides while it is free.
class MachineGunBullet : public Pooled {
public:
    MachineGunBullet();

    void init(const FiredData& shot);
    void pushToMachineGunBulletsArr();

    // For a target that has been hit: ends the bullet that is being announced, and nobody else hears of it.
    static void claim(Delivery& announcement);

private:
    void fly();
    void announce();

    Ref<Tracer> body;
    const Event<BulletMovedData>* eventName = nullptr;
    BulletMovedData movedDataArr;
    Point forward;
};

} // namespace qv
