/*
 * Flies a shell from the bottom edge to a point fixed at the first world shift after it is added;
 * until then fly does nothing. From then on each shift carries shell and target together, while
 * fly adds the shell's own motion and closeIn checks the fuse. A burst replaces fly with playBlast
 * as the frame handler; touching the player instead sends BOMB_EXPLODED and removes the shell at
 * once.
 */
#include "ordnance/Shell.h"

#include "app/Global.h"
#include "app/Root.h"

namespace qv {
namespace {

constexpr double HALF_LENGTH = 14;
constexpr double LEAD_FRAMES = 105;
constexpr double FIRST_STEP_DIVISOR = 70; // with the drag, any shot then takes about two seconds
// The steps add up to way / 70 * (1 - 0.99^n) / 0.01, which reaches the whole way when 0.99^n is
// 0.3, at about n = 120.
constexpr double DRAG = 0.99;

// Squared distances.
constexpr double CONTACT_REACH = 150; // from the player
constexpr double FUSE_REACH = 250;    // from the aim point
constexpr double BURST_REACH = 25;

} // namespace

Shell::Shell()
    : Ordnance({.blast = {.shakeFrame = 0, .shakeAmplitude = 0.8},
                .bulletGates = {.tip = 5000, .path = 900},
                .rocketReach = 200}),
      bodyTrace(hull->add<Image>(Root::assetsGame->texture("shellTrace_x3"))) {
    bodyTrace->pivotX = 2.33;
    hull->addCentred<Image>({}, Root::assetsGame->texture("shell_x3"));
}

// Undoes the last flight, except for isMuteExplosionSound, which outlasts it.
void Shell::onAddedToStage() {
    restore();
    target.reset();
    isMachineGunFlash = false;
    isGameOver = false;
    frCnt = 0;
    x = 0;
    y = global.halfStageHeight;
    rotation = 0;
    bodyTrace->scaleY = 2;
    placeAirframe();

    subscribe<&Shell::onWorldMoved>(MC_MOVED);
    watchForBullets();
    watchForRockets();
    subscribe<&Shell::onGameOver>(GAME_OVER);
    subscribe<&Shell::onVictory>(GAME_OVER0);
    startFrames<&Shell::fly>();
    Root::sounds->playANESound(Effect::ShellFired);
}

void Shell::onWorldMoved(Point shift) {
    if (!target) {
        aim(shift);
        return;
    }
    moveBy(shift);
    target = *target + shift;
    // The player stays at the origin, so the shell's position is also its offset from him.
    if (position().lengthSquared() < CONTACT_REACH && blast.nextFrame() == 0 && !isGameOver) {
        send(BOMB_EXPLODED);
        removeFromParent();
    }
}

void Shell::aim(Point shift) {
    Point lead = shift * -LEAD_FRAMES;
    // Taken before a dive is softened. A shift of (-4, 3) gives a lead of (420, -315) and a limit
    // of 50 + 7 = 57 frames.
    frCntLim = 50 - whole(lead.y / 45);
    if (lead.y > 0) // the gunners do not trust a dive to last
        lead.y = std::pow(lead.y, 0.9);
    const Point way = lead - position();
    // Zero points up and angles grow clockwise, since y runs downward: a way of (300, 0) gives a
    // quarter turn to the right.
    rotation = std::atan2(way.x, -way.y);
    velocity = {way.x / FIRST_STEP_DIVISOR, way.y / FIRST_STEP_DIVISOR};
    target = lead;
}

void Shell::fly() {
    if (!target)
        return;
    moveBy(velocity);
    velocity = velocity * DRAG;
    if (frCnt++ > frCntLim)
        bodyTrace->scaleY *= 0.9;
    closeIn();
    placeAirframe();
}

void Shell::closeIn() {
    const double distance = distanceSquared(position(), *target);
    // The flag is set only once the shell is within reach, about 16 px, so the flash comes once;
    // the burst waits for 5 px.
    if (distance < FUSE_REACH && !std::exchange(isMachineGunFlash, true))
        showFlash();
    if (distance < BURST_REACH)
        burst();
}

void Shell::placeAirframe() {
    airframe.placeBody(position(), Heading(rotation), HALF_LENGTH, HALF_LENGTH);
}

void Shell::onHit(const Hit& /*hit*/) {
    showFlash();
    burst();
}

// A burst that is already under way goes on as it was.
void Shell::burst() {
    stopFrames<&Shell::fly>();
    startFrames<&Shell::playBlast>();
    if (!isMuteExplosionSound)
        Root::sounds->playANESound(Effect::Explosion);
}

void Shell::onGameOver(BattleResult result) {
    isGameOver = true;
    if (result == BattleResult::AircraftLost)
        isMuteExplosionSound = true;
}

void Shell::onVictory() {
    isGameOver = true;
    isMuteExplosionSound = true;
}

} // namespace qv
