/*
 * Runs a short sequence off the underline's own state: it grows to full length, then drops and
 * fades, and its drop reveals the row. The button takes no touch before that.
 */
#include "menus/dialog/ContinueBtn1.h"

namespace qv {

namespace {

constexpr double DECLINE_HALF_WIDTH = 62.6;
constexpr double ROW_HALF_HEIGHT = 10.7;
constexpr double TOUCH_MARGIN = 11; // on either side of the row
constexpr double TOUCH_HEIGHT = 40;

constexpr double UNDERLINE_DROP = 20;
constexpr double REVEALING_DROP = 5;

} // namespace

ContinueBtn1::ContinueBtn1(DialogLabel label, Color color, int moneyNum, double timeDefault)
    : DialogBtn(label, color, moneyNum,
                {.figureGap = 3, .figureScale = 1.25, .pressedAlpha = 0.5, .pressedEasing = 0.5}),
      growth(timeDefault) {
    // A figure at 60 that is 38 wide gives a half width of 50; labels without a figure use a fixed
    // one.
    const double halfWidth = isFollowedByFigure(label) ? (figureX + figureWidth + 2) / 2 : DECLINE_HALF_WIDTH;
    row->setPivot({halfWidth, ROW_HALF_HEIGHT});

    underline = addCentred<Quad>({}, 2 * (halfWidth + 1), 1, color);
    underline->scaleX = 0;
    underline->alpha = 0;
    addCentred<Quad>({}, 2 * (halfWidth + TOUCH_MARGIN), TOUCH_HEIGHT)->alpha = 0;

    touchable = false;
    startFrames<&ContinueBtn1::animate>();
}

void ContinueBtn1::animate() {
    const bool isGrown = underline->scaleX >= 1;
    // Growth must be above 0, or the button is never revealed. At 0.5 the line is full after two
    // frames, y then goes 4, 7.2, and the fifth frame reveals the row.
    if (!isGrown)
        underline->scaleX += growth;
    if (!isRevealed && underline->y > REVEALING_DROP) {
        isRevealed = true;
        touchable = true;
        showRow();
    }
    approach(underline->y, isGrown ? UNDERLINE_DROP : 0, k);
    approach(underline->alpha, isGrown ? 0 : 1, k);
    easeRow();
}

} // namespace qv
