/*
 * A bomb's flight from release to burst runs on two clocks. The frame steps make it fall, turn and
 * flutter, while each world movement scrolls it and then tests for the ground and for the player,
 * who stands at the origin. A hit swaps the falling step for the blast step, which knocks the bomb
 * along the projectile's heading until the burst. init has to run before each flight, because it
 * resets what the last one left behind and subscribes again.
 */
#include "ordnance/Bomb.h"

#include "app/Global.h"
#include "app/Root.h"
#include "display/Stage.h"

#include <string>

namespace qv {
namespace {

constexpr int ARMING_FRAMES = 40;
constexpr double HALF_LENGTH = 14;
constexpr double WINGS_Y = 7.6;
constexpr double GROUND_DEPTH = 50;   // px below the bottom edge
constexpr double CONTACT_REACH = 100; // squared distance from the player
constexpr double PUSH_SPEED = 10;     // px a frame
constexpr double FLUTTER_STEP = 0.05;

const Texture& textureOf(const std::string& part, int type) {
    return Root::assetsGame->texture(part + std::to_string(type) + "_x3");
}

} // namespace

Bomb::Bomb(int type)
    : Ordnance({.blast = {.shakeFrame = 5, .shakeAmplitude = 0.65},
                .bulletGates = {.tip = 5000, .path = 900},
                .rocketReach = 200}) {
    hull->addCentred<Image>({}, textureOf("bomb", type));
    wing0 = hull->addCentred<Image>({0, WINGS_Y + type}, textureOf("bombWing", type));
    wing1 = hull->addCentred<Image>({0, WINGS_Y + type}, textureOf("bombWing", type));
    circle = hull->addCentred<Image>({}, Root::assetsGame->texture("bombCircle_x3"));
}

void Bomb::init(const BombDropData& drop) {
    restore();
    // One draw shapes the whole flight: 0.5 gives a top speed of 6.5 px a frame and a steady
    // rotation of 1.7.
    const double rnd = random01();
    moveTo(drop.point);
    // The floor of 0.2 matters because FreeFall multiplies the speed: from zero, or from an upward
    // speed, the bomb would never start to sink.
    freeFall = {.velocity = {drop.velocity.x, std::max(drop.velocity.y + 0.3 * rnd, 0.2)},
                .maxYSpeed = 5 + 3 * rnd};
    rotation = 1.6 + 0.2 * rnd;
    rotSpeed = 0.01 - 0.02 * rnd;
    placeAirframe();

    frCnt = 0;
    isGameOver = false;
    dWingScale = -FLUTTER_STEP;
    wing0->scaleX = 1;
    wing1->scaleX = 0;
    circle->visible = true;
    circle->alpha = 1;
    circle->setScale(0.5);

    subscribe<&Bomb::onWorldMoved>(MC_MOVED);
    watchForBullets();
    watchForRockets();
    subscribe<&Bomb::onGameOver>(GAME_OVER);
    subscribe<&Bomb::onGameOver>(GAME_OVER0);
    startFrames<&Bomb::fall>();
}

void Bomb::fall() {
    // The count stops at the arming frame, so onWorldMoved can test for equality.
    frCnt = std::min(frCnt + 1, ARMING_FRAMES);
    flutter();
    spreadRing();
    rotation += rotSpeed;
    moveBy(freeFall.step());
    placeAirframe();
}

// Two pairs of fins that widen in turn make the bomb seem to spin.
void Bomb::flutter() {
    wing0->scaleX += dWingScale;
    // wing1 stays at twice what wing0 lacks of full width: when wing0 is down to 0.6, wing1 is at
    // 0.8.
    wing1->scaleX -= 2 * dWingScale;
    if (wing0->scaleX < 0.6 || wing0->scaleX > 1)
        dWingScale = -dWingScale;
}

// The ring draws the eye to a new bomb.
void Bomb::spreadRing() {
    if (!circle->visible)
        return;
    approach(circle->scaleX, 1.5, 0.05);
    circle->scaleY = circle->scaleX;
    if (circle->scaleX > 1)
        circle->alpha -= 0.02;
    circle->visible = circle->alpha > 0;
}

void Bomb::placeAirframe() {
    airframe.placeBody(position(), Heading(rotation), HALF_LENGTH, HALF_LENGTH);
}

void Bomb::onWorldMoved(Point shift) {
    moveBy(shift);
    // After the game is over the bomb still scrolls with the world but does no more harm.
    if (isGameOver)
        return;
    if (y > global.halfStageHeight + GROUND_DEPTH) {
        send(GROUND_REACHED);
        removeFromParent();
    } else if (frCnt == ARMING_FRAMES && position().lengthSquared() < CONTACT_REACH) {
        send(BOMB_EXPLODED);
        removeFromParent();
    }
}

void Bomb::onHit(const Hit& hit) {
    showFlash();
    push = Heading(hit.heading);
    displSpeed = PUSH_SPEED;
    circle->visible = false;
    stopAllFrames();
    startFrames<&Bomb::blowUp>();
}

void Bomb::blowUp() {
    moveBy(push.ahead(displSpeed));
    // Losing a tenth each frame, a push of 10 px could carry the bomb 100 px at most.
    displSpeed *= 0.9;
    if (playBlast() == blast.burstFrame())
        displSpeed = 0;
}

} // namespace qv
