#pragma once

#include "enemies/Enemy.h"
#include "enemies/large/LargeAircraft.h"
#include "world/EdgeArrow.h"

namespace qv {

// A large enemy aircraft: the player shoots it down, and it drops its crates as it falls off the screen.
class Bomber : public Enemy {
public:
    bool isDestroyed() const { return aircraft.isDestroyed(); }

protected:
    // When a wreck has left the screen.
    struct Bounds {
        double distFromBounds = 0; // also the margin of the arrow
        bool bottomFollowsScene =
            true;                  // the bottom edge is the screen's, even while the scene pans or shakes
        bool topNeedsRest = false; // meanwhile the top edge does not count
    };

    struct Setup {
        int id = 0; // its place in the day's formation
        const LargeAircraft::Model& model;
        Ref<Hull> hull;
        Bounds bounds;
        double kHealth = 1;
        int MCMachineGunCount = 1;
    };

    explicit Bomber(const Setup& setup);

    void onAddedToStage() override;
    // From now on it flies, scrolls with the world and can be hit.
    void takeOff();
    void reportEdgeArrow();

    virtual void fly() = 0;
    virtual void onShotDown() {}
    virtual void onGameOver();

    LargeAircraft aircraft;
    EdgeArrow arrow;
    bool isGameOver = false;

private:
    void onMCMoved(const MCMovedData& shift) { aircraft.followWorld(shift); }
    void onMCMachineGunBulletMoved(const BulletMovedData& bullet, Delivery& delivery);
    void onRocketMoved(const RocketMovedData& rocket, Delivery& delivery);
    void hit(int damage, Point point);
    void reportHit();
    void die();

    void fall();
    bool hasLeftScreen() const;
    void dropCrates();

    Bounds screenBounds;
    HitData hitData;
    BoosterData boosterData;
    int boosterCnt = 0;
    int frDestrCnt = 0;
};

} // namespace qv
