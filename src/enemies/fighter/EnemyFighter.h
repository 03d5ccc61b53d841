#pragma once

#include "app/EnemyEntry.h"
#include "enemies/Enemy.h"
#include "enemies/StuckBullets.h"
#include "enemies/fighter/FighterParts.h"
#include "enemies/fighter/FighterPilot.h"
#include "enemies/fighter/FighterType.h"
#include "player/HealthRing.h"
#include "world/Blast.h"
#include "world/EdgeArrow.h"
#include "world/HitGeometry.h"
#include "world/SmoothingFilter.h"
#include "world/StreakTrigger.h"

namespace qv {

// The commonest enemy, in eight kinds: it chases a lead point, usually the player, and fires at it.
// Its flight and fire are in EnemyFighterFlight.cpp, its hits and death in EnemyFighterDamage.cpp.
class EnemyFighter : public Enemy {
public:
    struct Options {
        EnemyKind kind = EnemyKind::Fighter0;
        int id = 0;                        // its entry in the day's formation, and its arrow slot
        bool isAirliner = false;           // it hunts the airliner
        bool isLeaded = false;             // while out of sight it keeps to the day's bombers
        bool isLeadedByShellsCtrl = false; // it runs ahead to the right until the flak lets it go
        int MCMachineGunCount = 1;
        double kHealth = 1;
        bool isJetEngine = false; // it carries a jet pod
    };

    explicit EnemyFighter(const Options& options);

    // For a fighter that the zeppelin launches: it starts at this roll frame, and reports its own death.
    void initFrame(int frame);

    bool isAlive() const { return health > 0; }

    int rotSign = 0;           // the way it turns: -1, 0 or 1
    bool isNotAligned = false; // the battle has yet to line it up

private:
    void onAddedToStage() override;
    void onGameOver();
    void saveRow() const;
    double healthLeft() const { return static_cast<double>(health) / type.totalHealth; }

    void fly();
    void turn();
    void advance();
    void reportEnginesInEarshot() const;
    void reportEngine() const;
    void decideToFire(double bearing);
    void trailSmokeIfDamaged();
    void streakWingtips();
    void reportEdgeArrow();
    void followWorld(const MCMovedData& shift);
    void fireBurst();
    void followGroup(const CenterData& centre);
    void followAirliner(const CenterData& airliner);

    void testBullet(const BulletMovedData& bullet, Delivery& delivery);
    void testRocket(const RocketMovedData& rocket, Delivery& delivery);
    void hit(int damage, Point localPoint, double shotHeading);
    void hideHitMarks();
    void die();
    void blowUp();
    void withdrawEngines() const;
    void dropCrates();

    const Options options;
    const FighterType& type;
    const FighterShape& shape;
    const WingSpans& wingSpans;

    FighterPilot pilot;
    SmoothingFilter frameArr; // its bank
    double speed = 0;
    Heading heading;
    Airframe airframe;
    Point lead;
    double distFromLead = 0; // squared
    bool airlinerAimed = false;
    double rnd = 0; // drawn once a frame, for all that frame's choices

    const bool isArmed;
    int machineGunFrCounter = 0;
    bool isFireON = false;
    int smokeCounter = 0;
    StreakTrigger streaks;
    EdgeArrow arrow;
    bool isArrowsOff = false;
    bool isZeppelinLevel = false;
    bool isGameOver = false;

    int health;
    double kHealth;
    HitData hitDataArr; // a rocket's hit repeats the point of the last bullet's

    // In drawing order.
    Ref<HealthRing> healthRing;
    FighterParts parts;
    HitFlashes flashes;
    StuckBullets stuckBullets;
    Blast blast;
};

} // namespace qv
