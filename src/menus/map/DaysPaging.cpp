#include "menus/map/Days.h"

#include "app/Global.h"
#include "menus/common/MenuImage.h"
#include "world/Events.h"

namespace qv {

namespace {

// Seconds.
constexpr double WIPE_TIME = 0.5;
constexpr double ABOUT_COLLAPSE_TIME = 0.3;
constexpr double FIGHT_BUTTON_TIME = 0.7;

constexpr double SHAKE_KICK = 20; // px a frame
constexpr double SHAKE_STIFFNESS = 0.03;
constexpr double SHAKE_DAMPING = 0.85;
constexpr int SHAKE_FRAMES = 39;
constexpr double ROUNDEL_OFFSET = 25; // px left of the page

// The clip moves as far again as the page, so the page's edge sweeps at twice the speed of its picture.
void shift(Day& page, double x) {
    page.x = x;
    page.clipRect->x = x - global.halfStageWidth;
}

Tween& shift(Tween& tween, Day& page, double x) {
    return tween.x(x).value(page.clipRect->x, x - global.halfStageWidth);
}

} // namespace

void Days::toAnotherDay(const Place& side) {
    blockInput();
    const int target = pageBeside(currentDay->level, side);
    if (target > global.levelLim) {
        refusePageChange(side);
        return;
    }

    // The controls go on the last page and come back on either side of it. The row slides unseen on the way
    // there, once it has faded, and jumps on the way back.
    if (target == FINAL_DAY || target == 0)
        showUISoon();
    if (target == LAST_PAGE) {
        broadcast(STOP_MOVING);
        hideUI();
    }
    daysBtns->slide(side, target == LAST_PAGE ? FADE_TIME : 0,
                    currentDay->level == LAST_PAGE ? 0 : WIPE_TIME);
    crossfadeSounds(target);
    global.dayType = DayType::Normal;

    const Ref<Day> anotherDay = days->add<Day>(target, Day::Entrance::ByPageChange);
    wipeTo(anotherDay, side);
    slideFightButtons(*anotherDay, side);
    Root::sounds->playEventSound(EventSound::PageChange);
}

void Days::crossfadeSounds(int target) {
    const bool isAftermath = global.dayType != DayType::Normal;
    if (isAftermath)
        Root::sounds->fireVolumeCtrlByTween(CROSSFADE_TIME, Ease::Linear, 0, true);
    if (target == LAST_PAGE)
        Root::sounds->windVolumeCtrlByTween(CROSSFADE_TIME, Ease::Linear, 0);
    else if (isAftermath || currentDay->level == LAST_PAGE)
        Root::sounds->windVolumeCtrlByTween(CROSSFADE_TIME, Ease::Linear, 1);
}

void Days::wipeTo(const Ref<Day>& anotherDay, Place from) {
    const double delay = currentDay->level == LAST_PAGE ? ABOUT_COLLAPSE_TIME : 0;
    const double entry = signOf(from) * global.halfStageWidth;
    shift(*anotherDay, entry);
    anotherDay->emerge(delay, WIPE_TIME);
    shift(tween(*currentDay, WIPE_TIME, Ease::Out), *currentDay, -entry).alpha(0).delay(delay);
    shift(tween(*anotherDay, WIPE_TIME, Ease::Out), *anotherDay, 0).delay(delay).onComplete([=, this] {
        finishPageChange(anotherDay, from);
    });
}

// A fight button runs against its page, so that it seems to hang back at the centre of the screen.
void Days::slideFightButtons(Day& anotherDay, Place from) {
    const double entry = signOf(from) * global.halfStageWidth;
    if (anotherDay.level == LAST_PAGE) {
        tween(*currentDay->playBtn, WIPE_TIME, Ease::Out).x(entry).alpha(0);
        return;
    }
    anotherDay.playBtn->x = -entry;
    if (currentDay->level == LAST_PAGE)
        tween(*anotherDay.playBtn, WIPE_TIME, Ease::Out).x(0);
    else
        tween(*anotherDay.playBtn, FIGHT_BUTTON_TIME, Ease::InOut).x(0);
}

void Days::finishPageChange(const Ref<Day>& anotherDay, Place from) {
    std::exchange(currentDay, anotherDay)->dispose();
    unblockInput();
    fromAboutDirection = from;
    if (currentDay->level == LAST_PAGE)
        prepareForAbout();
}

void Days::refusePageChange(Place side) {
    Root::sounds->playEventSound(EventSound::Error);
    daysBtns->recentre(0, WIPE_TIME);
    if (side == Place::Left)
        aboutCircle = addCentred<MenuImage>({-global.halfStageWidth - ROUNDEL_OFFSET, 0}, "aboutObj18_x3");
    levelCurrentXSpeed = -signOf(side) * SHAKE_KICK;
    frCnt = 0;
    startFrames<&Days::shake>();
}

void Days::shake() {
    levelCurrentXSpeed = -currentDay->x * SHAKE_STIFFNESS + levelCurrentXSpeed * SHAKE_DAMPING;
    shift(*currentDay, currentDay->x + levelCurrentXSpeed);
    if (aboutCircle)
        aboutCircle->x = currentDay->x - global.halfStageWidth - ROUNDEL_OFFSET;
    if (++frCnt < SHAKE_FRAMES)
        return;

    shift(*currentDay, 0);
    if (aboutCircle)
        std::exchange(aboutCircle, nullptr)->dispose();
    unblockInput();
    stopFrames<&Days::shake>();
}

} // namespace qv
