/*
 * Assembles the jet with its canopy open and its flame flattened to nothing, then animates it by
 * the step given to init(). The canopy closes in whichever step is set; the flame and the wheels
 * each move in a step of their own.
 */
#include "menus/finale/MCNew.h"

#include "app/Root.h"
#include "menus/common/Scenery.h"

namespace qv {

namespace {

constexpr double CANOPY_OPEN = -1.8;
constexpr double CANOPY_SPEED = 0.03; // rad a frame
constexpr double FULL_FLAME_X = -24.8;
constexpr double NOSE_WHEEL_FOLDED = 1.57;

} // namespace

MCNew::MCNew() {
    addPicture(*this, {-17, -17.3}, "upgradeMC4_x3");
    canopy = addPicture(*this, {11.1, -12.1}, "upgradeMC4Canopy_x3");
    canopy->rotation = CANOPY_OPEN;
    wheel1 = addPicture(*this, {-2, -5}, "upgradeMC4Wheel0_x3");
    wheel2 = addPicture(*this, {20, -5}, "upgradeMC4Wheel1_x3");
    wheel2->pivotX = 3;
    jetStream = addCentred<MovieClip>({-15, -7.95}, Root::assetsLevels->textures("jetStream_"));
    jetStream->rotation = 1.57075;
    jetStream->scaleY = 0;
}

void MCNew::init(Step next) {
    step = next;
    if (step == Step::LightEngine)
        jetStream->play();
    startFrames<&MCNew::animate>();
}

void MCNew::animate() {
    // Closing from -1.8 takes 60 frames, and the cap holds it at 0 afterwards.
    canopy->rotation = std::min(canopy->rotation + CANOPY_SPEED, 0.0);
    if (step == Step::LightEngine) {
        approach(jetStream->scaleY, 1, 0.1);
        approach(jetStream->x, FULL_FLAME_X, 0.1);
    } else if (step == Step::RetractWheels) {
        // The main wheels flatten in 40 frames, and the nose wheel also takes 40 to turn, ending
        // at 1.6.
        wheel1->scaleY = std::max(wheel1->scaleY - 0.025, 0.0);
        if (wheel2->rotation < NOSE_WHEEL_FOLDED)
            wheel2->rotation += 0.04;
    }
}

} // namespace qv
