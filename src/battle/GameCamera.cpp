/*
 * Moves the whole scene to shake the view or to pan it once the battle is over. A shake offsets
 * the scene from its rest position for a while; startEndPan then picks between a dive to the
 * ground and a drift toward the wreck. Both pans put the backdrop back at the screen's centre and
 * report each frame's movement through GAME_MOVED.
 */
#include "battle/Game.h"

#include "app/Global.h"
#include "enemies/zeppelin/Zeppelin.h"
#include "ordnance/WhiteGroundSplash.h"
#include "world/Bg.h"
#include "world/Clouds.h"

namespace qv {
namespace {

constexpr double AIRLINER_EASING = 0.09;
constexpr double ZEPPELIN_EASING = 0.06;
constexpr double ZEPPELIN_LEAN_DECAY = 0.993;

constexpr double DESCENT_GROWTH = 1.07;
constexpr double DESCENT_SPEED_LIMIT = 70; // px a frame
constexpr int GROUND_DEPTH = 4;            // half screens below the battle

} // namespace

Point Game::restPosition() const {
    return {static_cast<double>(global.halfStageWidth), static_cast<double>(global.halfStageHeight)};
}

// While the end pan runs, it alone moves the scene.
void Game::onShake(const double& amplitude) {
    shake.restart(amplitude);
    // A shake or pan that is already running keeps its handler, so a second one is not started.
    if (!hasFrameHandler())
        startFrames<&Game::stepShake>();
}

void Game::stepShake() {
    if (const std::optional<Point> offset = shake.step())
        moveTo(restPosition() + *offset);
    if (shake.isOver())
        stopFrames<&Game::stepShake>();
}

void Game::startEndPan() {
    oldPosition = position();
    if (enemyBombersCtrl || plan.is(LevelKind::CruiseRockets)) {
        const Ref<Node> ground = add<WhiteGroundSplash>();
        ground->touchable = false;
        ground->y = GROUND_DEPTH * global.halfStageHeight;
        stopFrames<&Game::stepShake>();
        startFrames<&Game::descend>();
    } else {
        startFrames<&Game::followWreck>();
    }
    // The smoothing starts from where the scene stands now, so the drift begins without a jump.
    moveXArr.reset(x);
    moveYArr.reset(y);
    clouds->addOnGameMovedListener();
}

// The view stays with the airliner, but slowly lets the zeppelin go.
void Game::followWreck() {
    // The factor shrinks by 0.7 percent a frame and is about a half after 100 frames, which draws
    // the target back toward the rest position.
    const Point wreck = airliner ? airliner->position() : zeppelin->position() * zeppelinMoveGameK;
    const double easing = airliner ? AIRLINER_EASING : ZEPPELIN_EASING;
    zeppelinMoveGameK *= ZEPPELIN_LEAN_DECAY;

    const Point target = restPosition() - wreck;
    moveTo({moveXArr.stepToward(target.x, easing), moveYArr.stepToward(target.y, easing)});
    bg->moveTo(screenCentre());
    clouds->moveTo(screenCentre());
    if (victory)
        victory->moveTo(screenCentre());
    reportPan();
}

void Game::descend() {
    // From 1.7 the speed passes 70 after 55 frames and then stays there.
    if (incY < DESCENT_SPEED_LIMIT)
        incY *= DESCENT_GROWTH;
    y -= incY;
    bg->y = clouds->y = groundFeedback->y = screenCentre().y;
    reportPan();
    // By now the splash, placed GROUND_DEPTH half screens down, has risen to the top of the
    // screen.
    if (y < -GROUND_DEPTH * global.halfStageHeight)
        stopFrames<&Game::descend>();
}

void Game::reportPan() {
    // The exchange stores the new position and yields the old one, so the listeners get only this
    // frame's step.
    send(GAME_MOVED, position() - std::exchange(oldPosition, position()));
}

} // namespace qv
