/*
 * Runs the campaign map: it builds the current page and the row of day buttons, fades the controls
 * in after a short delay, and answers requests to change page or start a fight. Opening on the
 * last page plays the finale instead, with input blocked, and then hands over to the About page.
 * If an ad is due, nothing is built at all.
 */
#include "menus/map/Days.h"

#include "app/Global.h"
#include "menus/about/About.h"
#include "menus/finale/TheEnd.h"
#include "world/Events.h"

namespace qv {

namespace {

constexpr double SHOW_UI_DELAY = 0.5;     // seconds
constexpr double ABOUT_TOUCH_DELAY = 0.5; // seconds

// Counts this opening of the map, and tells whether it is time for an ad instead.
bool countTowardInterstitial() {
    // Counted before the test, so openings that cannot show an ad still bring the next one closer.
    ++global.adsStepCnt;
    return global.level < LAST_PAGE && !global.isFromAds && global.oldLevel != NO_VALUE &&
           global.adsStepCnt >= global.adsStep && getTimer() - global.adsLastTime >= global.nextAdsMinTime &&
           global.levelLim >= global.adsFirstLevel;
}

} // namespace

void Days::onAddedToStage() {
    if (countTowardInterstitial()) {
        Root::instance().showAds(AdPlacement::Interstitial);
        return;
    }

    days = add<Node>();
    currentDay = days->add<Day>(global.level, Day::Entrance::WithTheMap);
    // The button starts small and transparent so that showUI() can grow it and fade it in.
    currentDay->playBtn->setScale(0.8);
    currentDay->playBtn->alpha = 0;
    daysBtns = add<DayRow>(global.level);
    daysBtns->alpha = 0;
    addControls(GameMode::Campaign);
    listen<&Days::toAnotherDay>(*this, PAGE_CHANGE_ASKED);
    listen<&Days::toGame>(*this, FIGHT_ASKED);

    if (global.level == LAST_PAGE) {
        currentDay->toTheEnd();
        listen<&Days::prepareForAbout>(*this, FINALE_OVER);
        blockInput();
    } else {
        showUISoon();
    }
    // After a lost day the battle's fire is still heard instead.
    if (global.dayType == DayType::Normal)
        Root::sounds->startLevels();
}

void Days::showUISoon() {
    delayCallIA = delayCall(SHOW_UI_DELAY, [this] { showUI(); });
}

void Days::showUI() {
    tween(*currentDay->playBtn, 0.1, Ease::Out).scale(1);
    tween(*currentDay->playBtn, FADE_TIME, Ease::Out).alpha(1);
    tween(*daysBtns, FADE_TIME, Ease::Out).alpha(1);
    fadeControlsTo(1);
    addChild(money);
    creditIncome();
}

void Days::hideUI() {
    // Without this, leaving within the first half second would let the pending showUI() bring the
    // controls back.
    delayCallIA.cancel();
    tween(*currentDay->playBtn, 0.2, Ease::Out).alpha(0);
    tween(*daysBtns, FADE_TIME, Ease::Out).alpha(0);
    fadeControlsTo(0);
    currentDay->hideUI();
}

void Days::toGame() {
    // Input is blocked first, so a second tap cannot start the game twice.
    blockInput();
    broadcast(STOP_MOVING);
    hideUI();
    money->stopEFs();
    if (global.dayType != DayType::Normal)
        Root::sounds->stopEventSound(EventSoundEnd::Aftermath);
    Root::instance().toGameInit(currentDay->level);
}

void Days::toUpgrade() {
    Root::sounds->fadeOutMenuLoop(FADE_TIME);
    // Clears the aftermath, so the next map opens as a normal day.
    global.dayType = DayType::Normal;
    ModeHost::toUpgrade();
}

void Days::prepareForAbout() {
    Root::sounds->windVolumeCtrlByTween(CROSSFADE_TIME, Ease::Linear, 0);
    blockInput();
    delayCall(ABOUT_TOUCH_DELAY, [this] { listen<&Days::onAboutTouch>(*inputCover, TOUCH); });
    currentDay->toAbout();
}

void Days::onAboutTouch(const Touch& touch) {
    // Touches are heard after 0.5 seconds, but following the finale the About page comes only
    // after a fade of 0.8 and a pause of 0.05, so it may not exist yet.
    if (!currentDay->about || touch.phase == TouchPhase::Moved)
        return;
    currentDay->about->toDot();
    if (touch.phase != TouchPhase::Ended)
        return;
    // Stops listening before the page change, so one visit can ask for it only once.
    stopListening(*inputCover, TOUCH);
    toAnotherDay(fromAboutDirection);
}

} // namespace qv
