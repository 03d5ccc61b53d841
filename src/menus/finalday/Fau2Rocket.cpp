/*
 * Keeps the rocket almost still on the screen and moves the world instead, by sending MC_MOVED on
 * each frame. One counter runs the script: the engine burns out, the body separates, and
 * FAU2_FLIGHT_OVER is sent once. fly() carries on after that, so the scene keeps moving under the
 * closing fade.
 */
#include "menus/finalday/Fau2Rocket.h"

#include "display/MovieClip.h"
#include "menus/common/GameImage.h"
#include "world/Events.h"
#include "world/Heading.h"

namespace qv {

namespace {

// The script, in frames.
constexpr int BURN_OUT = 121;
constexpr int GLOW_OUT = 123;
constexpr int SEPARATION = 151;
constexpr int FLIGHT_OVER = 240;

constexpr double HEAD_Y = -104;
constexpr double FINS_Y = 60;
constexpr double NOZZLE_Y = 96;
constexpr double FINS_FPS = 30;

constexpr double SPEED = 8;    // px a frame
constexpr double TURN = 0.004; // rad a frame, to the left
constexpr double DRIFT = 0.1;  // px a frame, to the left of the screen

} // namespace

Fau2Rocket::Fau2Rocket() : body(add<Node>()) {
    rotation = 0.12;
    setScale(0.95);

    // Body and fins hang from a node of their own, so that shedBody() can move them away together
    // while the head stays with the rocket.
    body->addCentred<GameImage>({}, "fau2Body_x3");
    const Ref<MovieClip> fins =
        body->addCentred<MovieClip>({0, FINS_Y}, Root::assetsGame->textures("fau2Wings_"), FINS_FPS);
    fins->setScale(3);
    fins->play();
    addCentred<GameImage>({0, HEAD_Y}, "fau2Head_x3");
    jetStream = add<Fau2JetStream>(AssetSet::Game, NOZZLE_Y);
    nozzleGlow = addCentred<GameImage>({0, NOZZLE_Y}, "healthCircleBomberFlash_x3");
    nozzleGlow->setScale(1.8);
    nozzleGlow->alpha = 0.2;

    startFrames<&Fau2Rocket::fly>();
    Root::sounds->playEventSound(EventSound::Fau2Flight);
}

void Fau2Rocket::fly() {
    ++frCnt;
    x -= DRIFT;
    burn();
    if (frCnt >= SEPARATION)
        shedBody();
    if (frCnt == FLIGHT_OVER)
        send(FAU2_FLIGHT_OVER);
    rotation -= TURN;
    // The sign is negative because the world must slide backwards for the rocket to seem to go
    // ahead.
    send(MC_MOVED, Heading(rotation).ahead(-SPEED));
}

void Fau2Rocket::burn() {
    if (frCnt < BURN_OUT) {
        jetStream->flicker();
    } else {
        // The flame shrinks and fades by degrees from frame 121, while the glow goes out at once
        // on frame 123.
        approach(jetStream->scaleY, 0, 0.4);
        approach(jetStream->alpha, 0, 0.4);
    }
    nozzleGlow->visible = frCnt < GLOW_OUT;
}

void Fau2Rocket::shedBody() {
    const Heading heading(rotation);
    body->rotation += bodyRotSp;
    body->moveBy(Point{heading.sin, 3 * heading.cos} * bodySp);
    // Both speeds grow by 2% a frame up to a cap, so the body comes loose gently. By frame 240
    // bodySp has risen from 0.1 to about 0.6 px a frame.
    bodyRotSp = std::min(bodyRotSp * 1.02, 0.002);
    bodySp = std::min(bodySp * 1.02, 1.5);
}

} // namespace qv
