#pragma once

#include "world/Blast.h"
#include "world/HitGeometry.h"
#include "world/Pool.h"

namespace qv {

// A bomb, shell or rocket that the player can shoot down with a single hit. It is in the tree only while it
// is in use, and leaving the tree frees it.
class Ordnance : public Pooled {
public:
    // Neither hit nor bursting.
    bool isWhole() const { return !isHit && blast.nextFrame() == 0; }

protected:
    struct Traits {
        BlastStyle blast;
        HitGates bulletGates;
        double rocketReach = 0; // squared distance from the centre
        double flashScale = 1;
    };

    struct Hit {
        Point point; // in the target's own frame; a rocket hits the centre
        double heading = 0;
    };

    explicit Ordnance(const Traits& ordnanceTraits);

    // Whole again, for another flight.
    void restore();
    void watchForBullets();
    void watchForRockets();
    void showFlash(Point point = {});
    // One frame of the blast; returns its number. At the burst the hull goes and the rest stays put on the
    // screen; after the last frame the node has left the tree.
    int playBlast();

    // A bullet that crosses it while this is false flies on, as if it were not there.
    virtual bool takesBullets() const { return true; }
    // The projectile has been taken, and no other will be.
    virtual void onHit(const Hit& hit) = 0;
    void onRemovedFromStage() override { endUse(); }

    Ref<Node> hull; // holds the pictures, under the flash and the fireballs
    Airframe airframe;
    Blast blast;

private:
    void onBulletMoved(const BulletMovedData& bullet, Delivery& delivery);
    void onRocketMoved(const RocketMovedData& rocket, Delivery& delivery);
    void takeHit(const Hit& hit);

    Traits traits;
    HitFlashes flashes;
    bool isHit = false;
};

} // namespace qv
