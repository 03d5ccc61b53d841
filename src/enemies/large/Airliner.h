#pragma once

#include "enemies/large/LargeAircraft.h"
#include "enemies/large/LeadProgram.h"

namespace qv {

// The airliner that the player escorts. Only enemy bullets hit it, and the day is lost with it.
class Airliner : public Node {
public:
    // The number of enemy guns that may hit it at once.
    explicit Airliner(int trunksNum);

private:
    void onAddedToStage() override;
    void onMCMoved(const MCMovedData& shift) { aircraft.followWorld(shift); }
    void onGameOver() { unsubscribe(ENEMY_BULLET_MOVED); }

    void fly();
    void onBulletMoved(const BulletMovedData& bullet, Delivery& delivery);
    void reportHit(Point point, double bulletRot);
    void die();
    void fall() { aircraft.fall(); }

    LargeAircraft aircraft;
    LeadProgram leadProgram;
    int hitCnt = 0; // frames since the last hit that was reported
};

} // namespace qv
