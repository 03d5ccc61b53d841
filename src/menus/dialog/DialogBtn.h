#pragma once

#include "menus/common/Button.h"
#include "menus/dialog/DialogType.h"
#include "world/DigitStrip.h"

namespace qv {

// Climbs from a button of the dialog when it is released.
inline constexpr Event<DialogLabel> DIALOG_ANSWERED{"dialogAnswered"};

// What the dialog's two buttons share: a row with a label and perhaps a sum of money, which rises into
// view, dims under the finger and fades on release.
class DialogBtn : public Button {
protected:
    struct Style {
        double figureGap; // from the label, px
        double figureScale;
        double pressedAlpha;
        double pressedEasing; // of the way a frame
    };

    DialogBtn(DialogLabel label, Color color, int moneyNum, const Style& rowStyle);

    void onPressed() override;
    void onReleased() override;

    void showRow();
    void easeRow();

    const Ref<Node> row;
    const Ref<Image> labelImg;
    const double figureX;
    double figureWidth = 0; // 0 without a figure
    double k = 0.2;         // the easing of all parts, of the way a frame

private:
    static constexpr double HIDDEN_ROW_Y = 10;

    DialogLabel type;
    Style style;
    double rowY = HIDDEN_ROW_Y;
    double rowAlpha = 0;
};

} // namespace qv
