/*
 * Holds one wing-beat frame on its perch until init() starts both the beat and the flight. The
 * velocity is worked out once from heading and speed, so the path is straight.
 */
#include "menus/finalday/Pigeon.h"

#include "app/Root.h"
#include "world/Heading.h"

namespace qv {

namespace {

constexpr double WING_BEAT_FPS = 80;

} // namespace

Pigeon::Pigeon(Point perch, const Flight& flight)
    : MovieClip(Root::assetsGame->textures("pigeon_"), WING_BEAT_FPS),
      velocity(Heading(flight.heading).ahead(flight.speed)) {
    centrePivot();
    moveTo(perch);
    rotation = flight.heading;
    setScale(flight.scale);
    setFrame(flight.firstFrame);
}

void Pigeon::init() {
    play();
    startFrames<&Pigeon::fly>();
}

} // namespace qv
