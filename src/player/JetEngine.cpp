#include "player/JetEngine.h"

#include "app/Global.h"
#include "app/Root.h"
#include "world/Heading.h"

namespace qv {
namespace {

constexpr double MAX_FALL_SPEED = 5;
constexpr double SCREEN_MARGIN = 20;

} // namespace

JetEngine::JetEngine(const JetEngineData& data)
    : drop(data), engine(addCentred<Image>({}, Root::assetsLevels->texture("jetEngine_x3"))),
      slideSpeed(2 * std::abs(std::cos(data.rotation)) + 1) {
    moveTo(drop.point);
    rotation = drop.rotation;
    startFrames<&JetEngine::fall>();
    subscribe<&JetEngine::followWorld>(MC_MOVED);
}

void JetEngine::fall() {
    engine->rotation += drop.spin;
    engine->x += slideSpeed;
    slideSpeed *= 0.95;

    moveBy(velocity);
    velocity.x *= drop.sideDecay;
    if (velocity.y < MAX_FALL_SPEED)
        velocity.y = std::min(velocity.y + drop.fallAcceleration, MAX_FALL_SPEED);

    const Point seen = position() + Heading(rotation).right(engine->x);
    if (std::abs(seen.x) > global.halfStageWidth + SCREEN_MARGIN ||
        seen.y > global.halfStageHeight + SCREEN_MARGIN)
        dispose();
}

void JetEngine::followWorld(const MCMovedData& shift) {
    if (!std::exchange(hasAircraftSpeed, true))
        velocity = shift * -1;
    moveBy(shift);
}

} // namespace qv
