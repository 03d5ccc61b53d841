/*
 * Flies a warhead along a path fixed by its start data, driven by the world's movements instead of
 * by frames. Each movement advances it, turns it toward its dive, updates the arrow and tests for
 * the ground. A rocket's hit ends all but the slowing drift and starts the blast on frames. There
 * is no init: the constructor sets up the one flight, and reaching the ground disposes of the
 * node.
 */
#include "ordnance/Fau2Head.h"

#include "app/Global.h"
#include "app/Root.h"
#include "world/BattleHost.h"

namespace qv {
namespace {

struct Fau2HeadStartData {
    Point point;
    double rotation = 0;
    double targetRotation = 0;
    double k0 = 0;    // how fast it turns over
    double speed = 0; // px a frame
};

constexpr std::array<Fau2HeadStartData, 2> dataArr{{
    {.point = {1800, -3000}, .rotation = -1, .targetRotation = -2.9, .k0 = 0.06, .speed = 8},
    {.point = {4200, -5000}, .rotation = -1, .targetRotation = -2.8, .k0 = 0.02, .speed = 8},
}};

constexpr double GROUND_DEPTH = 30; // px below the bottom edge

} // namespace

Fau2Head::Fau2Head(int id) : Ordnance({.blast = {.shakeFrame = 3}, .rocketReach = 200}), arrow(*this, id) {
    const Fau2HeadStartData& start = dataArr.at(id);
    moveTo(start.point);
    rotation = start.rotation;
    rotArr.reset(start.rotation);
    rotArr.target = start.targetRotation;
    k0 = start.k0;
    speed = start.speed;

    hull->addCentred<Image>({}, Root::assetsGame->texture("fau2Head_x3"));
    stream = hull->add<Node>();
    stream->y = 19;
    stream->scaleY = 0;
    stream->visible = false;
    streamBody = stream->add<Image>(Root::assetsGame->texture("fau2HeadStream_x3"));
    streamBody->pivotX = 9;
    streamBody->scaleY = 4;

    subscribe<&Fau2Head::onWorldMoved>(MC_MOVED);
    subscribe<&Fau2Head::onGameOver>(GAME_OVER);
    watchForRockets();
}

void Fau2Head::onWorldMoved(Point shift) {
    moveBy(Heading(rotation).ahead(speed));
    moveBy(shift);
    // Once hit, it can no longer turn, show its arrow or reach the ground. At 0.8 a step, a speed
    // of 8 carries it 40 px at most.
    if (isDestructed) {
        speed *= 0.8;
        return;
    }
    turnOver();
    trackWithArrow();
    if (stream->visible)
        burnOut();
    if (y > global.halfStageHeight + GROUND_DEPTH)
        hitGround();
}

// The rotation itself is a fourth stage behind the filter's three.
void Fau2Head::turnOver() {
    approach(rotation, rotArr.step(k0), k0);
}

void Fau2Head::trackWithArrow() {
    // The arrow has to be tracked on every call, so it stands first in the test. The stream's
    // visibility then serves as a flag that lets the sound play just once.
    if (arrow.track({.skipsBottom = true}, rotation) || stream->visible)
        return;
    stream->visible = true;
    Root::sounds->playANESound(Effect::WarheadInView);
}

// The exhaust shoots out, then shortens and fades.
void Fau2Head::burnOut() {
    approach(stream->scaleY, 1, 0.5);
    streamBody->alpha *= 0.98;
    streamBody->scaleY *= 0.98;
}

void Fau2Head::hitGround() {
    arrow.hide();
    send(NUCLEAR_EXPLODED);
    dispose();
}

void Fau2Head::onHit(const Hit& /*hit*/) {
    isDestructed = true;
    arrow.hideIfShown();
    battleOf(*this)->nuclearsIncDec(-1);
    showFlash();
    // No other frame step is running, so there is none to stop first.
    startFrames<&Fau2Head::blowUp>();
    Root::sounds->playANESound(Effect::PreExplosion);
}

void Fau2Head::blowUp() {
    streamBody->scaleY *= 0.5;
    playBlast();
}

} // namespace qv
