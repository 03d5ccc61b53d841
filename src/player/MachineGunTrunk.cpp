/*
 * Turns a gun turret toward the centre of the screen, where it takes the player to be, and fires
 * at a steady interval. Each frame it finds the bearing, holds it within the arc of its mount and
 * smooths the turn. When the interval is up, it checks aim and range before it shows the flame and
 * sends out a shot. The host moves the turret through its roll with setX, whose frame also selects
 * the arc limits and the extra distance of the bullets.
 */
#include "player/MachineGunTrunk.h"

#include "app/Global.h"
#include "app/Root.h"
#include "display/Stage.h"
#include "world/Events.h"
#include "world/Heading.h"
#include "world/Pursuit.h"

namespace qv {
namespace {

// The mounts that have rules of their own.
constexpr int TWO_SEATER_GUN = 0;
constexpr int TWIN_ENGINE_GUN = 1;
constexpr int HEAVY_CHIN_GUN = 7;
constexpr int HEAVY_BELLY_GUN = 8;

constexpr int SHORTEST_INTERVAL = 5;
constexpr int FLAME_Y = -23;
constexpr double AIM_K = 0.1;
constexpr double AIM_TOLERANCE = 0.5; // radians
constexpr double HALF_TURN = 3.1415;
constexpr double FULL_TURN = 6.283;

constexpr int SCREEN_MARGIN = 50;
constexpr int SIDEWAYS_RANGE = 240;
constexpr double TWO_SEATER_RANGE_SQUARED = 17000;
constexpr double TWIN_ENGINE_RANGE_SQUARED = 90000;

// Into 0..2 pi, which is continuous through the tail.
double aroundTheTail(double angle) {
    // Smoothing from 3.1 to -3.1 would swing the gun the long way round past the nose; as 3.183
    // the same target is a step of 0.083.
    return angle < 0 ? angle + FULL_TURN : angle;
}

} // namespace

MachineGunTrunk::MachineGunTrunk(int id, double rot, int machineGunFrCounterLim)
    : id(id), mount(id), machineGunFrCounterLim(std::max(machineGunFrCounterLim, SHORTEST_INTERVAL)),
      rotationStart(rot), rotationStReal(rot), rotationsArr(rot) {
    using enum MachineGunFlash::Style;
    const bool isFighter = id == TWO_SEATER_GUN;
    addCentred<Image>(
        {}, Root::assetsGame->texture(isFighter ? "machineGunTrunk_x3" : "bomberMachineGunTrunk_x3"));
    // The member is named through this because the parameter hides it, and the flame must be timed
    // by the interval after its lower bound of 5 is applied.
    machineGunFire = add<MachineGunFire>(isFighter ? Fighter : Bomber, this->machineGunFrCounterLim, FLAME_Y);
    setX(0);
    rotation = rot;
    startFrames<&MachineGunTrunk::onFrame>();
    subscribe<&MachineGunTrunk::onGameOver>(GAME_OVER);
}

void MachineGunTrunk::setX(int fr) {
    curFr = fr;
    moveTo(mount.placeAt(fr));
}

// The flame is hidden here because the frame step that would otherwise switch it off stops as
// well.
void MachineGunTrunk::stopEnterFrame() {
    machineGunFire->visible = false;
    rotation = rotationStart;
    stopAllFrames();
}

void MachineGunTrunk::onFrame() {
    aim();
    rotation = rotationsArr.step(AIM_K);
    // The flame is decided anew only when the interval is up, so between two shots it stays as the
    // last decision left it.
    if (++machineGunCounter < machineGunFrCounterLim)
        return;
    machineGunCounter = 0;
    // The smoothed rotation is compared with the true bearing, not the held one. A player more
    // than half a radian outside the arc therefore draws no fire, even when the gun rests against
    // its limit.
    const bool isOnTarget = std::abs(rotationsArr.value() - rotationStReal) < AIM_TOLERANCE;
    machineGunFire->visible = isOnTarget && !isGameOver && isInRange();
    if (machineGunFire->visible)
        fire();
}

// The turret may stand on a piece of its host, rather than on the host itself.
double MachineGunTrunk::hostRotation() const {
    double sum = 0;
    for (const Node* node = parent(); node; node = node->parent())
        sum += node->rotation;
    return sum;
}

// Exactly at the centre there is no bearing, and the last target stands.
void MachineGunTrunk::aim() {
    // Updated before the early return below, because the range check and the shot need the current
    // place even when there is no bearing.
    fromCentre = localToGlobal({}) - Point{static_cast<double>(global.halfStageWidth),
                                           static_cast<double>(global.halfStageHeight)};
    const Pursuit pursuit(fromCentre, {});
    if (!pursuit.hasBearing())
        return;
    const double raw = pursuit.bearing - hostRotation();
    // The held target and the true bearing must be on the same scale, since onFrame subtracts one
    // from the other. That is why both go through aroundTheTail for a rear mount.
    rotationsArr.target = mount.facesForward ? heldInFrontArc(raw) : aroundTheTail(heldInRearArc(raw));
    rotationStReal = mount.facesForward ? raw : aroundTheTail(raw);
}

// The arc runs from the right limit through the tail to the left one; both may lie on one side of the tail.
double MachineGunTrunk::heldInRearArc(double raw) const {
    const double r = wrapAngle(raw);
    const double left = mount.leftLimitAt(curFr);
    const double right = mount.rightLimitAt(curFr);
    // With the limits at 1 on the right and -1 on the left, a bearing of 0.5 is held at 1, -0.5 at
    // -1, and 2 passes. With both on the left side, -2.5 and -1, the bearings -3 and 1 are both
    // held at -2.5.
    if (r < 0) {
        if (r > left)
            return left;
        if (r < right && right < 0)
            return right;
        if (left > 0)
            return left;
    } else if (r > 0 && (right < 0 || r < right)) {
        return right;
    }
    return raw;
}

double MachineGunTrunk::heldInFrontArc(double raw) const {
    const double r = wrapAngle(raw);
    // The clamp requires a left limit no greater than the right one.
    const double held = std::clamp(r, mount.leftLimitAt(curFr), mount.rightLimitAt(curFr));
    if (held != r)
        return held;
    return id == HEAVY_CHIN_GUN && raw < -HALF_TURN ? raw + FULL_TURN : raw;
}

bool MachineGunTrunk::isInRange() const {
    // Distances are compared squared to save a root: 17000 is a radius of about 130 pixels, and
    // 90000 one of 300.
    if (id == TWO_SEATER_GUN)
        return fromCentre.lengthSquared() < TWO_SEATER_RANGE_SQUARED;
    const bool isNearScreen = std::abs(fromCentre.x) < global.halfStageWidth + SCREEN_MARGIN &&
                              std::abs(fromCentre.y) < global.halfStageHeight + SCREEN_MARGIN;
    if (id == TWIN_ENGINE_GUN)
        return isNearScreen && fromCentre.lengthSquared() < TWIN_ENGINE_RANGE_SQUARED;
    return isNearScreen && std::abs(fromCentre.x) < SIDEWAYS_RANGE;
}

// A turret on the far side of its host starts its bullets clear of the hull.
double MachineGunTrunk::extraDistance() const {
    if (id == TWIN_ENGINE_GUN && curFr < 60)
        return 15;
    return id == HEAVY_BELLY_GUN && curFr > 45 ? 10 : 0;
}

void MachineGunTrunk::fire() {
    // The turret's rotation is relative to its host, so the host's is added to give the bullet a
    // heading on the screen.
    const double heading = rotation + hostRotation();
    const Heading axes(heading);
    const FiredData shot{.owner = Side::Enemy,
                         .heading = heading,
                         .muzzle = fromCentre,
                         .sin = axes.sin,
                         .cos = axes.cos,
                         .rnd = random01(),
                         .extraDistance = extraDistance()};
    send(MACHINE_GUN_FIRED, shot);
    Root::sounds->startEnemyMachineGunFire(shot.rnd);
}

} // namespace qv
