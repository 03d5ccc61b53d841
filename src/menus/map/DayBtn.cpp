/*
 * Draws a page's name with a plate behind it and stars above, and turns touches into drags of the
 * row or a request to change page. The look follows from place, which is read on each frame, so
 * switchTo() only has to change that field and the button eases into its new role.
 */
#include "menus/map/DayBtn.h"

#include "app/Global.h"
#include "menus/common/GlyphLine.h"
#include "menus/map/DayStars.h"

namespace qv {

namespace {

struct Look {
    double plateAlpha;
    double plateScale;
    double starsY;
};

constexpr Look CURRENT{.plateAlpha = 0, .plateScale = 0.5, .starsY = -35};
constexpr Look NEIGHBOUR{.plateAlpha = 1, .plateScale = 1, .starsY = -55};
constexpr double PRESSED_STARS_LIFT = 10; // px
constexpr double LOCKED_ALPHA = 0.5;
constexpr Rect TOUCH_AREA{-80, -68, 160, 96}; // the plate, the stars and the gap between them
constexpr double WORD_GAP = 7;                // px

} // namespace

DayBtn::DayBtn(int page) : EdgeBtn(Place::Centre), level(page) {
    addLabel();
    pl = btn->addCentred<MenuImage>({}, "UI_dayPl_x3");
    dayStars = add<Node>();
    startFrames<&DayBtn::easeIntoRole>();
}

DayBtn::DayBtn(int page, Place side) : DayBtn(page) {
    place = side;
    const Ref<Node> touchArea = add<Quad>(TOUCH_AREA.width, TOUCH_AREA.height);
    touchArea->moveTo({TOUCH_AREA.x, TOUCH_AREA.y});
    touchArea->alpha = 0;
    // A locked page and the pages from the final day on leave dayStars empty, so starsArr is read
    // only for ordinary days that have been reached.
    if (level > global.levelLim)
        btn->alpha = LOCKED_ALPHA;
    else if (level < FINAL_DAY)
        dayStars->add<DayStars>(global.starsArr.at(level));
}

void DayBtn::addLabel() {
    const Ref<GlyphLine> line = btn->add<GlyphLine>();
    if (level < FINAL_DAY) {
        line->append("UI_day_x3");
        line->skip(WORD_GAP);
        line->appendNumber(level + 1);
    } else {
        line->append(level == FINAL_DAY ? "UI_fin_x3" : "UI_about_x3");
    }
    line->centreOnParent();
}

void DayBtn::onDragged(const Touch& touch) {
    // Each position goes through whole() before the subtraction, so successive steps add up to the
    // full distance without a growing rounding error.
    if (level != LAST_PAGE)
        dragRow(whole(touch.position.x) - whole(touch.previous.x));
}

void DayBtn::act() {
    send(PAGE_CHANGE_ASKED, place);
}

void DayBtn::easeIntoRole() {
    const Look& look = place == Place::Centre ? CURRENT : NEIGHBOUR;
    approach(dayStars->y, look.starsY - (isPressed() ? PRESSED_STARS_LIFT : 0), EASING);
    approach(pl->alpha, look.plateAlpha, EASING);
    approach(pl->scaleX, look.plateScale, EASING);
    pl->scaleY = pl->scaleX;
}

} // namespace qv
