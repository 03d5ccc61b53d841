/*
 * Carries a page through its special scenes: the card of a lost or final day, the flight launch,
 * the finale and the About page. They share the black cover, which is added again each time so
 * that it lies over whatever was put up before.
 */
#include "menus/map/Day.h"

#include "app/Global.h"
#include "app/Root.h"
#include "menus/about/About.h"
#include "menus/aftermath/FireLevel.h"
#include "menus/aftermath/NuclearSplash.h"
#include "menus/finalday/Fau2Level.h"
#include "menus/finale/TheEnd.h"

namespace qv {

namespace {

// Seconds.
constexpr double FADE_TIME = 0.8;
constexpr double WIND_OUT_TIME = 0.7;
constexpr double BLACK_TIME = 0.05; // between the finale and the About page

} // namespace

void Day::addCard() {
    if (global.dayType == DayType::Nuclear) {
        add<NuclearSplash>(palette);
    } else if (global.dayType == DayType::Burning) {
        const Ref<Node> fireLevel = add<FireLevel>(palette);
        fireLevel->y = FireLevel::HEADROOM;
        tween(*fireLevel, 1.1, Ease::Out).y(0).delay(0.1);
    } else if (level == FINAL_DAY) {
        fau2Level = add<Fau2Level>(*this);
    }
}

void Day::fau2LevelStart() {
    // Valid only where addCard() made this card, on the final day with no aftermath showing.
    fau2Level->start();
}

void Day::toFau2Flight() {
    Root::sounds->windVolumeCtrlByTween(WIND_OUT_TIME, Ease::Linear, 0);
    fadeToBlack([] { Root::instance().showScene(SceneId::Fau2Flight); });
}

void Day::toTheEnd() {
    theEnd = add<TheEnd>(*this);
    addChild(blackCover);
    global.save();
    tween(*blackCover, FADE_TIME, Ease::InOut).alpha(0);
}

void Day::toAbout() {
    if (!theEnd) {
        about = add<About>();
        return;
    }
    fadeToBlack([this] {
        // Each reference is emptied before its node is disposed of. That makes moveClouds() and
        // shakeClouds() do nothing from here on, and lets the delayed second call of toAbout()
        // take the branch that adds the page.
        for (Ref<Node>* scenery : {&theEnd, &clouds0, &clouds1})
            std::exchange(*scenery, nullptr)->dispose();
        delayCall(BLACK_TIME, [this] { toAbout(); });
    });
}

void Day::moveClouds(double incY) {
    if (!clouds0)
        return;
    clouds0->y += incY;
    bg->y += 2 * incY;
}

void Day::shakeClouds(Point offset) {
    if (clouds1)
        clouds1->moveTo(offset);
}

void Day::fadeToBlack(std::function<void()> whenBlack) {
    // A cover that was never lifted is still opaque, so the fade has to start from an explicit
    // zero.
    blackCover->alpha = 0;
    addChild(blackCover);
    tween(*blackCover, FADE_TIME, Ease::In).alpha(1).onComplete(std::move(whenBlack));
}

} // namespace qv
