/*
 * Builds the shared row and keeps its targets for height and alpha. Showing, pressing and
 * releasing only change those targets; a derived class must call easeRow() every frame to move the
 * row toward them.
 */
#include "menus/dialog/DialogBtn.h"

#include "menus/common/MenuImage.h"

#include <string>

namespace qv {

namespace {

constexpr int MAX_DIGITS = 5;

} // namespace

DialogBtn::DialogBtn(DialogLabel label, Color color, int moneyNum, const Style& rowStyle)
    : row(add<Node>()),
      labelImg(row->add<MenuImage>("continueBtn" + std::to_string(static_cast<int>(label)) + "_x3", color)),
      figureX(labelImg->width() + rowStyle.figureGap), type(label), style(rowStyle) {
    row->y = rowY;
    row->alpha = rowAlpha;
    if (isFollowedByFigure(type)) {
        const Ref<DigitStrip> figure = row->add<DigitStrip>(DIALOG_DIGITS, MAX_DIGITS, color);
        figure->setNum(moneyNum);
        figure->x = figureX;
        figure->setScale(style.figureScale);
        // Stored as drawn, for the layouts of the derived buttons: a strip 40 wide at scale 1.25
        // counts as 50.
        figureWidth = figure->figureWidth() * style.figureScale;
    }
}

void DialogBtn::showRow() {
    rowY = 0;
    rowAlpha = 1;
}

void DialogBtn::easeRow() {
    approach(row->y, rowY, k);
    approach(row->alpha, rowAlpha, k);
}

void DialogBtn::onPressed() {
    rowAlpha = style.pressedAlpha;
    // The new easing stays after the release and also governs the parts that derived buttons ease
    // with k.
    k = style.pressedEasing;
    Root::sounds->playANESound(Effect::ButtonPressed);
}

void DialogBtn::onReleased() {
    rowAlpha = 0;
    Root::sounds->playANESound(Effect::ButtonReleased);
    send(DIALOG_ANSWERED, type);
}

} // namespace qv
