/*
 * Moves the badge by chasing a target that switches between two heights. The follower eases toward
 * the target and the image toward the follower, so the switches come out as a smooth bob.
 */
#include "menus/dialog/ContinueLabel.h"

#include "app/Global.h"
#include "menus/common/MenuImage.h"

#include <string>

namespace qv {

namespace {

constexpr double START_Y = -30;
constexpr double BOB_Y = -16;
constexpr double LEAVING_Y = -100;
constexpr int BOB_FRAMES = 27; // each way

constexpr double FADE_EASING = 0.3; // of the way a frame
constexpr double BOB_EASING = 0.1;

} // namespace

ContinueLabel::ContinueLabel(Color textColor) {
    const std::string variant = textColor == BLACK ? "1" : "0";
    img = addCentred<MenuImage>({0, START_Y},
                                "continueLabelx" + std::to_string(global.rewardK) + variant + "_x3");
    alpha = 0;
    touchable = false;
    startFrames<&ContinueLabel::bob>();
}

void ContinueLabel::bob() {
    // The counter runs from 0 to 53: the target is 0 for 27 frames, then -16 for 27.
    const double bobTarget = frCnt < BOB_FRAMES ? 0 : BOB_Y;
    frCnt = (frCnt + 1) % (2 * BOB_FRAMES);
    approach(alpha, isLeaving ? 0 : 1, FADE_EASING);
    // Once hide() is called, the target stays at -100 whatever the counter says.
    approach(follower, isLeaving ? LEAVING_Y : bobTarget, BOB_EASING);
    approach(img->y, follower, BOB_EASING);
}

} // namespace qv
