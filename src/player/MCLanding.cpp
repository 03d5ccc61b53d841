/*
 * Plays an aircraft's landing run: the whole node glides toward a fixed point, while the airframe
 * inside it levels out and sinks, and events tell the world how far to slide past. The step that
 * init starts does all this once a frame, sharing one smoothed pitch and one growing share of the
 * speed.
 */
#include "player/MCLanding.h"

#include "app/Root.h"
#include "player/Propeller.h"
#include "world/Events.h"
#include "world/Heading.h"

namespace qv {
namespace {

constexpr double DIVE_PITCH = 3.5;
constexpr double LEVEL_PITCH = 1.5;
constexpr Point DESTINATION{-40, -300};
constexpr double SPEED = 3.6;
constexpr double WHEEL_DOWN_Y = 450;

} // namespace

MCLanding::MCLanding() : airframe(add<Node>()), pitch(DIVE_PITCH) {
    airframe->rotation = DIVE_PITCH;
    airframe->addCentred<Image>({0, -2}, Root::assetsLevels->texture("mc3Landing_x3"));
    airframe->addCentred<Propeller>({0, -24}, Propeller::Style::Player)->rotation =
        Propeller::ACROSS_THE_NOSE;
    wheel = airframe->add<Image>(Root::assetsLevels->texture("mc3Wheel_x3"));
    wheel->moveTo({4.3, -13.3});
    wheel->rotation = -1.57;
    wheel->scaleY = 0;
}

void MCLanding::descend() {
    moveBy((DESTINATION - position()) * 0.03);

    const Heading heading(airframe->rotation);
    // The share is 0.11 on the first frame and reaches its cap of 1 on the 25th, so the world
    // picks up speed gradually.
    incMov = std::min(incMov * 1.1, 1.0);
    const MCMovedData shift = heading.ahead(-SPEED * incMov);
    send(MC_MOVED, shift);
    send(MC_LANDING, shift);

    airframe->rotation = pitch.stepToward(LEVEL_PITCH, 0.03);
    airframe->moveBy({heading.sin, -4.2 * heading.cos});
    if (airframe->y > WHEEL_DOWN_Y)
        approach(wheel->scaleY, 1, 0.1);
}

} // namespace qv
