#pragma once

#include "player/JetPod.h"
#include "world/Blast.h"
#include "world/HitGeometry.h"
#include "world/Pursuit.h"

namespace qv {

// The player's rocket, which homes on the aim marker. Its flight ends when it leaves the tree, by any hand.
class Rocket : public Pooled {
public:
    static constexpr int DAMAGE = 10;

    Rocket();

    void init(const FiredData& launch);
    // Blows up where it is, without a bang: that is left to the target.
    void explode();

    // The rocket that is being announced.
    static Rocket& of(const Delivery& announcement);
    // For a target that has been hit: nobody else hears of the rocket. Go on with explode or
    // removeFromParent.
    static Rocket& claim(Delivery& announcement);

    bool isDangerForZeppelin = false; // the zeppelin's note that it has seen the rocket outside its hull

private:
    void fly();
    void runLaunchSequence();
    void spreadRing();
    void samplePosition();
    void followWorld(const MCMovedData& shift);
    void aimAt(const TouchTargetData& target) { lead = target; }
    void coast() { isCoasting = true; }

    void testBullet(const BulletMovedData& bullet, Delivery& delivery);
    void startBlast(Point direction);
    void blowUp();
    void silenceEngine();
    void onRemovedFromStage() override;

    Ref<MovieClip> body;
    Ref<Image> circle;
    Ref<JetStream> jetStream;
    HitFlashes flashes;
    Blast blast;

    int frCnt = 0; // stops once the rocket can be shot down
    double speed = 0;
    Pursuit::Turn turn;
    Point lead;
    Point oldPosition;
    int frCntOldCoords = 0;
    Airframe airframe;
    Point pushDirection;
    double displSpeed = 0;
    bool isCoasting = false; // the battle is decided
    bool isDeletedEnemy = false;
};

} // namespace qv
