/*
 * Lays out label, optional figure and icon in one row, centres it by its pivot and sizes the frame
 * to fit. From then on animate() drives everything frame by frame: the frame follows the BOUNCE
 * table while the row eases in. A press sets wasPressed for good, which fades the frame out and
 * lets the solid flash.
 */
#include "menus/dialog/ContinueBtn0.h"

#include "menus/common/MenuImage.h"
#include "menus/dialog/ContinueBtnRect.h"

namespace qv {

namespace {

constexpr double RATE_LABEL_X = 18; // makes up for the icon that it lacks
constexpr double FIGURE_TO_ICON = 13;
constexpr double LABEL_TO_ICON = 10;
constexpr double ICON_Y = -1.5;
constexpr double ICON_WIDTH = 26;
constexpr double ROW_HALF_HEIGHT = 8.33;
constexpr double FRAME_PADDING = 22; // on either side of the row
constexpr double BADGE_DX = -3;

constexpr double FRAME_ALPHA = 0.3;
constexpr double SOLID_SCALE = 1.1;

// The frame's height, a keyframe a frame.
constexpr std::array BOUNCE{0.51, 0.58, 0.64, 0.7, 0.77, 0.83, 0.9, 0.96, 1.02, 1.09, 1.06, 1.03, 1.0,
                            0.97, 0.98, 0.99, 1.0, 1.01, 1.0,  1.0, 0.99, 0.99, 0.99, 0.99, 0.99};

} // namespace

ContinueBtn0::ContinueBtn0(DialogLabel label, Color color, int moneyNum)
    : DialogBtn(label, color, moneyNum,
                {.figureGap = 2, .figureScale = 1, .pressedAlpha = 0.2, .pressedEasing = 0.3}) {
    // With figureX 101 and a figure 40 wide the icon starts at 154; with no figure it starts at
    // 111.
    const double iconX = figureX + (isFollowedByFigure(label) ? figureWidth + FIGURE_TO_ICON : LABEL_TO_ICON);
    if (label == DialogLabel::Rate)
        labelImg->x = RATE_LABEL_X;
    else
        row->add<MenuImage>(color == BLACK ? "continueBtnIcon1_x3" : "continueBtnIcon0_x3")
            ->moveTo({iconX, ICON_Y});
    const double rowWidth = iconX + ICON_WIDTH;
    row->setPivot({rowWidth / 2, ROW_HALF_HEIGHT});

    frame = add<ContinueBtnRect>(rowWidth + 2 * FRAME_PADDING, color);
    frame->alpha = FRAME_ALPHA;
    solid = addCentred<Quad>({}, frame->width(), frame->height(), color);
    solid->scaleY = 0;
    solid->alpha = 0;
    frame->scaleY = 0;

    showRow();
    startFrames<&ContinueBtn0::animate>();
}

int ContinueBtn0::labelX() const {
    // Converts from the row's coordinates to the button's by taking off the pivot. In the example
    // above rowWidth is 180 and the pivot 90, which gives 101 + 20 - 90 - 3 = 28.
    return whole(figureX + figureWidth / 2 - row->pivotX + BADGE_DX);
}

void ContinueBtn0::onPressed() {
    DialogBtn::onPressed();
    wasPressed = true;
    // The flash starts flat and opaque; animate() then opens it to full height while its alpha
    // falls to 0.
    solid->scaleY = 0;
    solid->alpha = 1;
}

void ContinueBtn0::animate() {
    // After the last keyframe the height simply stays at 0.99.
    if (bounceCnt < BOUNCE.size())
        frame->scaleY = BOUNCE[bounceCnt++];
    approach(frame->alpha, wasPressed ? 0 : FRAME_ALPHA, k);
    approach(solid->scaleY, wasPressed ? 1 : SOLID_SCALE, k);
    approach(solid->alpha, 0, k);
    easeRow();
}

} // namespace qv
