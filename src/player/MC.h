#pragma once

#include "player/HealthRing.h"
#include "player/MCFlight.h"
#include "player/MCGuns.h"
#include "player/MCJets.h"
#include "player/Tracer.h"
#include "world/Blast.h"
#include "world/HitGeometry.h"
#include "world/StreakTrigger.h"

namespace qv {

// The player's aircraft, as the hangar has fitted it out. It stays at the centre of the battle and moves
// the world instead, until the battle is decided. What hurts and heals it is in MCDamage.cpp.
class MC : public Node {
public:
    struct Options {
        int trunksNum = 0;             // the enemy guns of the day, which size the pool of hit flashes
        bool isParachuteBombs = false; // a mine day: no fire until the target is reached
        bool isMachineGunAvailable = true;
    };

    explicit MC(const Options& options);

    // While steering is on, the aircraft turns toward rot0.
    void setCtrl(bool val) { isCtrl = val; }
    void setMachineGunFire(bool isOn);
    // The player gives up.
    void selfDestruction();

    double kHealth() const { return static_cast<double>(health) / model.healthLim; }
    const MCFlight& flightState() const { return flight; }

    double rot0 = 1.57;
    bool isPressed = false; // a finger is down
    bool isFireOff = false; // the battle is decided

private:
    void buildAirframe(int type);
    void fly();
    void moveWorld();
    void showRoll();
    void trailSmokeIfDamaged();
    void drawStreaks();
    void burnJets();
    void onTargetReached();
    void onGameOver(const BattleResult& result);

    void testBullet(const BulletMovedData& bullet, Delivery& delivery);
    void testMine(const ParachuteBombMovedData& mine, Delivery& delivery);
    void placeOutline();
    void hitByBullet(Point point, const BulletMovedData& bullet);
    void hitByBlast() { blowUpAtOnce(FailReason::DestroyedByRocket); }
    void blowUpAtOnce(FailReason reason);
    void loseHealth(int damage);
    void hideHitMarks();
    void dropHealthCrate();
    void onBoosterPicked(const PickedData& picked);
    void dropHearts();
    void die(FailReason reason);
    void blowUp();

    const Options options;
    const MCModel& model;
    const WingSpans wingLengthArr;
    const WingSpans tailLengthArr;
    MCFlight flight;
    bool isCtrl = false;
    bool isFireAvailableOnStart;
    bool isGameOver = false;
    double incMov = 0; // the share of its speed with which it leaves the centre after the battle
    double rnd = 0;    // drawn once a frame
    Airframe airframe;
    std::array<Point, 5> points04XYArr; // clockwise from the nose; what mines are tested against
    StreakTrigger streak;
    int smokeCounter = 0;

    int health;
    bool isDestructable = true; // bullets do no harm for a while after a health crate
    int hitCnt = 0;             // frames since a hit was last reported
    int heartsDue = 0;
    int heartsFrCnt = 0;
    Point wreckVelocity; // the world's, once the aircraft has been destroyed
    Point stopVelocity;

    Ref<HealthRing> healthRing;
    Ref<Image> smoke0;
    Ref<Image> smoke1;
    Ref<MovieClip> body;
    Ref<MovieClip> wing; // only the high-wing model's is apart from its body
    Ref<Node> nose;
    std::optional<MCJets> jets;
    Ref<MCGuns> guns;
    HitFlashes flashes;
    Ref<BulletMark> bulletMark;
    Blast blast;
};

} // namespace qv
