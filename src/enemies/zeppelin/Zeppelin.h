#pragma once

#include "enemies/EdgeFreeze.h"
#include "enemies/Enemy.h"
#include "enemies/StuckBullets.h"
#include "enemies/zeppelin/ZeppelinHealthLine.h"
#include "enemies/zeppelin/ZeppelinLaunches.h"
#include "enemies/zeppelin/ZeppelinStream.h"
#include "world/EdgeArrow.h"
#include "world/MachineGunFlash.h"
#include "world/SmoothingFilter.h"

namespace qv {

// The airship: it drifts to the right, rolling slowly, and launches its ten fighters once it is hurt.
// Its hits and death are in ZeppelinDamage.cpp.
class Zeppelin : public Enemy {
public:
    // The id chooses one of three variants.
    Zeppelin(int MCMachineGunCount, int id);

    // Its arrow takes the slot after those of the formation. Call this before the first frame.
    void setArrowDataArr(int enemiesArrLength);

    bool isAlive() const { return health > 0; }

private:
    static constexpr int MOST_STREAMS = 10;

    void onFrame();
    void rollShip();
    void fly();
    void driftOrFreeze();
    void followWorld(const MCMovedData& shift);
    void onGameOver();

    void startFall();
    void fall();
    void rock();
    bool hasLeftScreen() const;
    void dropCrates();

    void buildHitMarks(int MCMachineGunCount);
    void testBullet(const BulletMovedData& bullet, Delivery& delivery);
    void testRocket(const RocketMovedData& rocket, Delivery& delivery);
    bool isInBox(Point point) const;
    bool isInOutline(Point point) const;
    void hit(const ProjectileData& shot);
    void showHit(Point localPoint, double kHealth);
    void openStream(Point localPoint);
    void hideHitMarks();
    void die();

    const ZeppelinVariant& variant;
    int health;
    SmoothingFilter angleArr; // the roll
    int angleSign = -1;       // the way it rolls
    EdgeFreeze freeze;
    EdgeArrow arrow{*this, 0};
    double distFromCenter = 0; // squared, as its engines are heard

    SmoothingFilter rotArr; // the tilt of the wreck
    double incY = 0.05;
    int frDestrCnt = 0;
    int boosterCnt = 0;

    Ref<ZeppelinHull> hull;
    ZeppelinLaunches launches;
    HitFlashes flashes;
    StuckBullets stuckBullets;
    Ref<Image> healthCircleFlash;
    Ref<ZeppelinHealthLine> healthLine;
    std::array<Ref<ZeppelinStream>, MOST_STREAMS> streamsArr;
    int streamsNum = 0;
};

} // namespace qv
