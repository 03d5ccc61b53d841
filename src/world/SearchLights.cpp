#include "world/SearchLights.h"

#include "app/Global.h"
#include "app/Root.h"
#include "display/Image.h"
#include "display/Stage.h"

namespace qv {
namespace {

constexpr int BEAMS = 4;
constexpr double APEX_Y = 320;    // within the picture
constexpr double MAX_LEAN = 0.7;  // radians
constexpr double ARRIVAL = 0.1;   // so near its target, a beam picks the next one
constexpr double OUT_MARGIN = 50; // px beyond an edge
constexpr double IN_MARGIN = 45;

double randomLean() {
    return random01() * 2 * MAX_LEAN - MAX_LEAN;
}

} // namespace

SearchLight::SearchLight() : rotArr(randomLean()) {
    const Ref<Image> beam = add<Image>(Root::assetsGame->texture("searchLight_x15"));
    beam->setPivot({beam->width() / 2, APEX_Y});
    beam->scaleX = 2;
    beam->setHeight(2 * global.halfStageHeight);
    rotation = randomLean(); // a lean of its own, which the row replaces as it places the beam
    startFrames<&SearchLight::sway>();
    subscribe<&SearchLight::followWorld>(MC_MOVED);
}

void SearchLight::sway() {
    rotation = rotArr.step(0.04);

    const double target = rotArr.target;
    if (std::abs(x) > global.halfStageWidth + OUT_MARGIN)
        leanOutAndWrap(x < 0 ? -1 : 1);
    else if ((target > 0 && rotation > target - ARRIVAL) || (target < 0 && rotation < target + ARRIVAL))
        rotArr.target = randomLean();
}

// A beam that still leans into the picture must not vanish from it.
void SearchLight::leanOutAndWrap(double side) {
    if (rotation * side <= 0) {
        rotArr.target = side * MAX_LEAN;
        return;
    }
    x = -side * (global.halfStageWidth + IN_MARGIN);
    rotation = 0;
    rotArr.reset(0);
    rotArr.target = randomLean();
}

SearchLights::SearchLights() {
    const double hw = global.halfStageWidth;
    for (int i = 0; i < BEAMS; ++i) {
        const Ref<SearchLight> beam = add<SearchLight>();
        beam->moveTo({-hw + i * (2 * hw / (BEAMS - 1)), global.halfStageHeight + 15.0});
        beam->rotation = randomLean();
    }
}

} // namespace qv
