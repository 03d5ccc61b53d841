#include "enemies/zeppelin/Zeppelin.h"

#include "app/Global.h"
#include "app/Root.h"

#include <algorithm>

namespace qv {
namespace {

// The roll, in radians. It turns back a little short of its target.
constexpr double ROLL_TARGET = 0.5235;
constexpr double ROLL_MARGIN = 0.05;
constexpr double ROLL_K = 0.03;

// The nose rises and dips with the roll.
constexpr double PITCH_PER_ROLL = -0.15;
constexpr double PITCH_K = 0.1;
constexpr double DRIFT_SPEED = 0.5;
constexpr double CLIMB_SPEED = 5;

constexpr Point HEALTH_LINE{-207, -150};
constexpr Point EDGE_MARGIN{450, 140}; // its centre is this far beyond an edge when nothing of it shows
constexpr double NOSE_RIGHT = 1.571;

// Squared distances at which the engines are reported at most, so that they are always heard.
constexpr double FAINTEST_IN_FLIGHT = 120000;
constexpr double FAINTEST_IN_FALL = 180000;
constexpr double ENGINE_FADE = 1.1;

constexpr double FALL_GAIN = 1.02;
constexpr double TOP_FALL_SPEED = 5;
constexpr double WRECK_BOTTOM_MARGIN = 200;

// The wreck tips over one way, and on passing the turning point swings back.
constexpr double TIP_TARGET = 0.52;
constexpr double TIP_TURNING_POINT = 0.35;
constexpr double SWING_BACK_TARGET = 0.3;
constexpr double TIP_K = 0.01;

constexpr int FIRST_CRATE_FRAME = 30;
constexpr int FRAMES_BETWEEN_CRATES = 10;
constexpr double CRATE_HEIGHT = 90;

// 1 or -1 for the edge that the coordinate lies beyond, or 0.
int sideBeyond(double coordinate, double limit) {
    return coordinate > limit ? 1 : coordinate < -limit ? -1 : 0;
}

} // namespace

Zeppelin::Zeppelin(int MCMachineGunCount, int id)
    : variant(zeppelinVariantOf(id)), health(variant.totalHealth), hull(add<ZeppelinHull>()),
      launches(*this, *hull, variant), healthLine(make<ZeppelinHealthLine>()) {
    buildHitMarks(MCMachineGunCount);
    healthLine->moveTo(HEALTH_LINE);
    for (Ref<ZeppelinStream>& stream : streamsArr)
        stream = make<ZeppelinStream>();

    startFrames<&Zeppelin::onFrame>();
    subscribe<&Zeppelin::followWorld>(MC_MOVED);
    subscribe<&Zeppelin::onGameOver>(GAME_OVER);
    subscribe<&Zeppelin::testBullet>(MC_BULLET_MOVED);
    subscribe<&Zeppelin::testRocket>(ROCKET_MOVED);
    Root::sounds->addEnemy(EngineKind::Heavy);
}

void Zeppelin::setArrowDataArr(int enemiesArrLength) {
    arrow = EdgeArrow(*this, enemiesArrLength);
}

void Zeppelin::onFrame() {
    rollShip();
    hideHitMarks();
    if (isAlive())
        fly();
    else
        fall();
}

void Zeppelin::rollShip() {
    const double angle = angleArr.step(ROLL_K);
    hull->showRoll(angle, launches.timer());
    healthLine->y = HEALTH_LINE.y * square(std::cos(angle));
    for (int i = 0; i < streamsNum; ++i)
        streamsArr[i]->follow(angle, freeze.isFrozen());

    if ((angleArr.target - angle) * angleSign < ROLL_MARGIN) {
        angleSign = -angleSign;
        angleArr.target = ROLL_TARGET * angleSign;
    }
}

void Zeppelin::fly() {
    approach(rotation, PITCH_PER_ROLL * angleArr.value(), PITCH_K);
    driftOrFreeze();
    launches.countDown(angleArr.value());
    distFromCenter = std::min(position().lengthSquared(), FAINTEST_IN_FLIGHT);
    Root::sounds->setEnemyBomberEngineVolume(distFromCenter);
}

// Beyond an edge it waits for the player, under an arrow.
void Zeppelin::driftOrFreeze() {
    const double hw = global.halfStageWidth;
    const double hh = global.halfStageHeight;
    const auto showArrowNear = [&](Point point) {
        arrow.show({std::clamp(point.x, -hw, hw), std::clamp(point.y, -hh + global.longScreenArrowDY, hh)},
                   rotation + NOSE_RIGHT);
    };

    freeze = EdgeFreeze::of(position(), position(), EDGE_MARGIN);
    moveBy(freeze.ownMotion({DRIFT_SPEED * std::cos(rotation), CLIMB_SPEED * std::sin(rotation)}));

    if (freeze.isFrozen())
        showArrowNear(position());
    else
        arrow.hideIfShown();
}

// Frozen beyond an edge, it takes only the shifts that bring it back.
void Zeppelin::followWorld(const MCMovedData& shift) {
    moveBy(freeze.worldShift(shift));
}

void Zeppelin::onGameOver() {
    launches.stop();
    arrow.hideForGood();
}

void Zeppelin::startFall() {
    rotArr.reset(rotation);
    rotArr.target = angleSign * TIP_TARGET;
}

void Zeppelin::fall() {
    incY = std::min(incY * FALL_GAIN, TOP_FALL_SPEED);
    y += incY;
    rock();
    if (hasLeftScreen() && (boosterCnt == 0 || boosterCnt == boostersNum)) {
        Root::sounds->deleteEnemy(EngineKind::Heavy);
        dispose();
        return;
    }
    distFromCenter = std::min(distFromCenter * ENGINE_FADE, FAINTEST_IN_FALL);
    Root::sounds->setEnemyBomberEngineVolume(distFromCenter);
    dropCrates();
}

void Zeppelin::rock() {
    rotation = rotArr.step(TIP_K);
    const int side = sideBeyond(rotArr.value(), TIP_TURNING_POINT);
    if (rotArr.target == side * TIP_TARGET)
        rotArr.target = -side * SWING_BACK_TARGET;
}

// Judged on the screen, because the scene pans after the wreck.
bool Zeppelin::hasLeftScreen() const {
    const Point onScreen = localToGlobal({});
    return std::abs(onScreen.x - global.halfStageWidth) > global.halfStageWidth + EDGE_MARGIN.x ||
           onScreen.y > 2 * global.halfStageHeight + WRECK_BOTTOM_MARGIN;
}

// They come down the middle of the screen, where the player can reach them.
void Zeppelin::dropCrates() {
    if (++frDestrCnt < FIRST_CRATE_FRAME || boosterCnt == boostersNum)
        return;
    frDestrCnt -= FRAMES_BETWEEN_CRATES;
    ++boosterCnt;
    Root::sounds->playANESound(Effect::ParachuteOpen);
    send(BOOSTER_DROPPED,
         {.point = {0, y - CRATE_HEIGHT}, .money = global.boosterPrice, .toss = TossStyle::Flat});
}

} // namespace qv
