#include "enemies/zeppelin/ZeppelinStream.h"

#include "app/Root.h"

namespace qv {
namespace {

constexpr Point ROOT_OF_FLAME{6.67, 60};
constexpr double HULL_RADIUS = 82;
constexpr double HALF_TURN = 3.1415;

// Where holes may open, in pixels.
constexpr double AFTMOST = -115;
constexpr double FOREMOST = 300;
constexpr double CLEAR_OF_RIM = 10;
constexpr double CLEAR_OF_AXIS = 60; // with the hull level

// A stream leans toward the nearer end of the ship, in radians a pixel from the middle.
constexpr double FORWARD_LEAN = 0.0025;
constexpr double AFT_LEAN = 0.005;

constexpr double FADE_OUT = 0.2;
constexpr double FADE_IN = 0.05;

} // namespace

ZeppelinStream::ZeppelinStream() : stream(add<MovieClip>(Root::assetsGame->textures("zeppelin0Stream_"))) {
    stream->setPivot(ROOT_OF_FLAME);
    stream->scaleY = 2;
}

bool ZeppelinStream::openAt(Point hit, double roll) {
    if (roll == 0 || hit.x <= AFTMOST || hit.x >= FOREMOST || std::abs(hit.y) > HULL_RADIUS)
        return false;
    const double side = roll > 0 ? 1 : -1;
    const double ySt = HULL_RADIUS * std::cos(std::acos(hit.y / HULL_RADIUS) - roll);
    if (side * hit.y >= HULL_RADIUS * std::cos(roll) - CLEAR_OF_RIM || side * ySt <= CLEAR_OF_AXIS)
        return false;

    acosYSt = std::acos(ySt / HULL_RADIUS);
    moveTo(hit);
    scaleY = 0.5;
    const double lean = hit.x * (hit.x > 0 ? FORWARD_LEAN : AFT_LEAN);
    rotation = roll > 0 ? (hit.x > 0 ? HALF_TURN : -HALF_TURN) - lean : lean;
    return true;
}

void ZeppelinStream::follow(double roll, bool isOutOfSight) {
    const double height = std::cos(acosYSt + roll);
    y = HULL_RADIUS * height;
    scaleY = std::abs(height);
    // Out of sight a stream would still reach onto the screen, hanging in the air with the frozen ship.
    alpha += isOutOfSight ? -FADE_OUT : FADE_IN;
}

} // namespace qv
