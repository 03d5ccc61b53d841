/*
 * Builds the pod from a turned and squeezed engine picture and adds the propeller after it, so
 * that the blades are drawn on top, each pod drawing its own random start frame.
 */
#include "enemies/large/Bomber2Engine.h"

#include "app/Root.h"
#include "display/Stage.h"
#include "player/Propeller.h"

namespace qv {
namespace {

constexpr double QUARTER_TURN = 1.57075;
constexpr int START_FRAMES = 5; // so that the four propellers do not turn in step

} // namespace

Bomber2Engine::Bomber2Engine() {
    const Ref<Image> pod = addCentred<Image>({}, Root::assetsGame->texture("zeppelin0Engine_x3"));
    pod->rotation = QUARTER_TURN;
    pod->scaleX = 0.85;
    pod->scaleY = 0.65;

    const Ref<Propeller> propeller =
        add<Propeller>(Propeller::Style::Bomber, whole(random01() * START_FRAMES));
    propeller->y = -12.5;
    propeller->scaleY = 1.1;
    propeller->rotation = Propeller::ACROSS_THE_NOSE;
}

} // namespace qv
