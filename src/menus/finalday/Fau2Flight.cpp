/*
 * Stacks sky, clouds, far rocket and near rocket in drawing order under a black cover. The cover
 * fades away at the start, and returns when FAU2_FLIGHT_OVER climbs up from the near rocket. Once
 * it is opaque, the battle scene is shown.
 */
#include "menus/finalday/Fau2Flight.h"

#include "menus/finalday/Fau2FarRocket.h"
#include "menus/finalday/Fau2Rocket.h"
#include "world/Bg.h"
#include "world/Clouds.h"

namespace qv {

namespace {

// Seconds.
constexpr double FADE_TIME = 0.8;
constexpr double BLACK_TIME = 0.05;

} // namespace

Fau2Flight::Fau2Flight() {
    touchable = false;
    add<Bg>(Root::LEVELS_COLOR_ID_ARR[FINAL_DAY]);
    add<Clouds>(Root::LEVELS_COLOR_ID_ARR[FINAL_DAY]);

    const Ref<Node> farRocket = add<Fau2FarRocket>();
    farRocket->moveTo({100, 200});
    farRocket->rotation = 0.1;
    farRocket->setScale(0.7);
    add<Fau2Rocket>();
    listen<&Fau2Flight::hide>(*this, FAU2_FLIGHT_OVER);

    blackCover = makeScreenCover(BLACK);
    addChild(blackCover);
    tween(*blackCover, FADE_TIME, Ease::InOut).alpha(0).onComplete([this] {
        blackCover->removeFromParent();
    });
}

void Fau2Flight::hide() {
    // The opening fade drives the same alpha and ends by removing the cover, so it must not run on
    // into this one.
    blackCover->cancelTweens();
    blackCover->alpha = 0;
    addChild(blackCover);
    tween(*blackCover, FADE_TIME, Ease::In).alpha(1).onComplete([this] {
        delayCall(BLACK_TIME, [] { Root::instance().showScene(SceneId::Game); });
    });
}

} // namespace qv
