/*
 * Lets a mine sink under a swaying canopy, either dropped by a bomber or already open as part of a
 * lattice. Frames drive the fall, the sway and the flight after a shock; world movements scroll
 * it, tell the player when the mine is near and dispose of it off screen. The node carries the
 * main motion while the canopy adds its own drift, so a point on screen is the sum of both.
 * scatter starts a countdown that also ends the reports to the player.
 */
#include "ordnance/ParachuteBomb.h"

#include "app/Global.h"
#include "app/Root.h"
#include "display/Stage.h"
#include "player/Parachute.h"
#include "world/Events.h"

#include <algorithm>

namespace qv {
namespace {

constexpr Point MINE_POINT{0, 67}; // below the canopy's rim
constexpr double MINE_RADIUS = 6.5;
constexpr double NEAR_REACH = 1600; // squared distance within which the player tests the mine
constexpr double containerDeltaXY = 60;
constexpr double SINK_SPEED = 0.5; // px a frame

// Radians: the canopy swings toward the first and turns back at the second.
constexpr double SWAY_TARGET = 0.17;
constexpr double SWAY_LIMIT = 0.12;

// Frames since the drop.
constexpr int CLEAR_OF_BOMBER = 20;
constexpr int HARMLESS_FRAMES = 30;

constexpr int FLY_APART_DELAY = 20; // frames

double randomWithin(double limit) {
    return (2 * random01() - 1) * limit;
}

} // namespace

ParachuteBomb::ParachuteBomb(Origin mineOrigin)
    : origin(mineOrigin), container(add<Parachute>()),
      bomb(container->addCentred<Image>(MINE_POINT, Root::assetsGame->texture("parachuteMine_x3"))) {
    init();
    startFrames<&ParachuteBomb::onFrame>();
    subscribe<&ParachuteBomb::onWorldMoved>(MC_MOVED);
}

void ParachuteBomb::init() {
    // The canopy's own sinking speed differs from mine to mine, so neighbours drift apart.
    ySpeedContainer0 = random01() * 0.7;
    if (origin == Origin::Dropped) {
        frCntLim = 25 + whole(random01() * 15);
        dX = 0.1;
        dY = 0.02;
        ySpeedContainer = 0.01;
        container->fold();
    } else {
        dY = SINK_SPEED;
        ySpeedContainer = ySpeedContainer0;
        container->x = randomWithin(containerDeltaXY);
        container->y = random01() * containerDeltaXY;
        container->rotation = randomWithin(0.13);
    }
    rotArr.reset(container->rotation);
    rotArr.target = random01() < 0.5 ? -SWAY_TARGET : SWAY_TARGET;
}

void ParachuteBomb::scatter() {
    // A mine still close to its bomber ignores the shock. A repeated call starts the countdown
    // again.
    if (origin == Origin::Lattice || frCnt >= CLEAR_OF_BOMBER)
        flyApartCnt = 1;
}

void ParachuteBomb::removeBombAndSling() {
    bomb->visible = false;
    container->dropCords();
}

Point ParachuteBomb::minePoint() const {
    return position() + container->transform().apply(MINE_POINT);
}

Point ParachuteBomb::canopyPoint() const {
    return position() + container->position();
}

void ParachuteBomb::onFrame() {
    if (origin == Origin::Dropped)
        fallFromBomber();
    y += dY;
    container->y += ySpeedContainer;
    sway();
    container->viewAt(canopyPoint().y);
    if (flyApartCnt > 0)
        flyOff();
}

void ParachuteBomb::fallFromBomber() {
    x -= dX;
    // The sideways drift dies out after 20 frames and about 1 px.
    dX = std::max(dX - 0.005, 0.0);
    if (++frCnt < frCntLim) {
        // From 0.02 the fall reaches 6 px a frame in 17 frames, well before the canopy opens at
        // frame 25 or later.
        dY = std::min(dY * 1.4, 6.0);
        ySpeedContainer = std::min(ySpeedContainer * 1.2, ySpeedContainer0);
        return;
    }
    container->unfold();
    approach(dY, SINK_SPEED, 0.1);
    // From here on the mine may be disposed of off screen; during the fall it is kept even beyond
    // the edge.
    isDesapeared = true;
}

void ParachuteBomb::sway() {
    container->rotation = rotArr.step(0.035);
    const double side = std::copysign(1, rotArr.target);
    // The swing turns back short of its target because a smoothed value closes in on it ever more
    // slowly.
    if (rotArr.value() * side >= SWAY_LIMIT)
        rotArr.target = -side * SWAY_TARGET;
}

// The shock takes a moment to arrive, and throws the nearest canopies hardest.
void ParachuteBomb::flyOff() {
    if (++flyApartCnt == FLY_APART_DELAY) {
        const Point away = canopyPoint();
        // A mine 100 px away is thrown at about 12.6 px a frame, and the cap of 20 applies within
        // about 46 px. A canopy without its mine gets 22 at any distance.
        decXY = bomb->visible ? std::min(200 / std::pow(away.lengthSquared(), 0.3), 20.0) : 22;
        containerAtan2 = std::atan2(away.y, away.x);
        rotArr.jolt(std::copysign(decXY / 20, rotArr.target));
    } else if (flyApartCnt > FLY_APART_DELAY) {
        moveBy(Point{std::cos(containerAtan2), std::sin(containerAtan2)} * decXY);
        // At 0.9 a frame the throw covers about ten times its first step, so 12.6 px becomes some
        // 126.
        decXY *= bomb->visible ? 0.9 : 0.91;
    }
}

void ParachuteBomb::onWorldMoved(Point shift) {
    moveBy(shift);
    if (flyApartCnt == 0 && (origin == Origin::Lattice || frCnt > HARMLESS_FRAMES))
        reportIfNear();
    if (isDesapeared && isOffScreen())
        dispose();
}

// The player is told of the point on the mine's rim that faces him.
void ParachuteBomb::reportIfNear() {
    const Point mine = minePoint();
    if (mine.lengthSquared() >= NEAR_REACH)
        return;
    // With x first, the angle is measured from the vertical, which is why sine goes with x and
    // cosine with y below. A mine at (0, 30) reports (0, 23.5).
    const double bearing = std::atan2(mine.x, mine.y);
    send(PARACHUTE_BOMB_MOVED, mine - Point{std::sin(bearing), std::cos(bearing)} * MINE_RADIUS);
}

bool ParachuteBomb::isOffScreen() const {
    const Point canopy = canopyPoint();
    // The margin is larger at the top because the mine hangs 67 px below the canopy and has to be
    // out of sight too.
    return std::abs(canopy.x) - 50 > global.halfStageWidth || canopy.y + 90 < -global.halfStageHeight ||
           canopy.y - 40 > global.halfStageHeight;
}

} // namespace qv
