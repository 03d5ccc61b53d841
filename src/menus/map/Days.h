#pragma once

#include "menus/map/Day.h"
#include "menus/map/DayRow.h"
#include "menus/modes/ModeHost.h"

namespace qv {

// The level map: the campaign, one page at a time.
class Days : public ModeHost {
public:
    Ref<Day> currentDay; // none if an ad took the map's place

    void fau2LevelStart() override { currentDay->fau2LevelStart(); }
    // Hands the last page over to the About page, which a touch leaves.
    void prepareForAbout();

private:
    static constexpr double CROSSFADE_TIME = 0.7; // of the sounds of two pages, seconds

    // Days.cpp
    void onAddedToStage() override;
    void showUISoon();
    void showUI();
    void hideUI();
    void toGame();
    void toUpgrade() override;
    void onAboutTouch(const Touch& touch);

    // DaysPaging.cpp
    void toAnotherDay(const Place& side);
    void crossfadeSounds(int target);
    void wipeTo(const Ref<Day>& anotherDay, Place from);
    void slideFightButtons(Day& anotherDay, Place from);
    void finishPageChange(const Ref<Day>& anotherDay, Place from);
    void refusePageChange(Place side);
    void shake();

    Ref<Node> days;
    Ref<DayRow> daysBtns;
    Timer delayCallIA;                       // of showUI
    Place fromAboutDirection = Place::Right; // the way on from the last page

    Ref<Node> aboutCircle;         // peeks in when the last page is refused
    double levelCurrentXSpeed = 0; // of the shake, px a frame
    int frCnt = 0;                 // frames of the shake
};

} // namespace qv
