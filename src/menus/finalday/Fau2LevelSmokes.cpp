/*
 * Sends out a puff on every second frame, each with its own random number. Puffs travel along
 * their parent's upward axis, so this node's rotation aims the jet.
 */
#include "menus/finalday/Fau2LevelSmokes.h"

#include "display/Stage.h"

namespace qv {

namespace {

constexpr int FRAMES_BETWEEN_PUFFS = 2;
// A puff lives 56 frames and one leaves every 2, hence the 28.
constexpr int POOL_SIZE = 35; // no more than 28 are ever out

} // namespace

Fau2LevelSmokes::Fau2LevelSmokes(double heading) {
    setScale(0.8);
    rotation = heading;
    smokesArr.fill(POOL_SIZE);
    startFrames<&Fau2LevelSmokes::puff>();
}

void Fau2LevelSmokes::puff() {
    if (++frCnt % FRAMES_BETWEEN_PUFFS != 0)
        return;
    const Ref<Fau2LevelSmoke> smoke = smokesArr.take();
    smoke->init(random01());
    addChild(smoke);
}

} // namespace qv
