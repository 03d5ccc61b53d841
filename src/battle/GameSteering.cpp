#include "battle/Game.h"

#include "battle/Tutorial.h"
#include "enemies/Enemy.h"
#include "player/MC.h"
#include "world/Bg.h"

namespace qv {
namespace {

// Seconds without a finger after which a won battle stops waiting for its crates.
constexpr double RELEASE_WAIT = 0.6;

} // namespace

void Game::openJoystick() {
    listen<&Game::onSkyTouched>(*bg, TOUCH);
}

void Game::closeJoystick() {
    stopListening(*bg, TOUCH);
}

// The first finger down steers; others are ignored until it lifts.
void Game::onSkyTouched(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !steeringFinger)
        steeringFinger = touch.finger;
    if (steeringFinger != touch.finger)
        return;
    switch (touch.phase) {
    case TouchPhase::Began: beginSteering(touch.position); break;
    case TouchPhase::Moved: mc->rot0 = joystick->move(touch.position); break;
    case TouchPhase::Ended: endSteering(); break;
    }
}

void Game::beginSteering(Point finger) {
    mc->setCtrl(true);
    delayCallTouchEndedIA.cancel();
    joystick->begin(finger);
    setFiring(true);
    if (tutorial)
        endTutorial();
}

void Game::endSteering() {
    steeringFinger.reset();
    mc->setCtrl(false);
    joystick->end();
    setFiring(false);
    if (gameOver0Res)
        delayCallTouchEndedIA = delayCall(RELEASE_WAIT, [this] { endAfterRelease(); });
}

void Game::setFiring(bool isFiring) {
    mc->setMachineGunFire(isFiring);
    mc->isPressed = isFiring;
}

// The day's one fighter has been counted and placed, but kept out of the sky.
void Game::endTutorial() {
    std::exchange(tutorial, nullptr)->turnOff();
    addChild(backToLevelBtn);
    addAndRestack(enemiesArr.front().enemy);
}

void Game::backToLevel() {
    mc->selfDestruction();
}

} // namespace qv
