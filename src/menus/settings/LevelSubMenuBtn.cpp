/*
 * Animates a round button by easing its parts toward a target look on every frame. The press and
 * release handlers swap the look, and animate does the moving. Until the ring has played its 25
 * keyframes both handlers return early.
 */
#include "menus/settings/LevelSubMenuBtn.h"

#include "app/Global.h"
#include "menus/common/MenuImage.h"
#include "menus/common/Pose.h"

namespace qv {

namespace {

// The ring's scale, a keyframe a frame.
constexpr std::array BOUNCE{0.57,   0.64,   0.71,   0.7799, 0.85,   0.92,   0.99,   1.0599, 1.1299,
                            1.1999, 1.1674, 1.1349, 1.1024, 1.0699, 1.0799, 1.0899, 1.0999, 1.1099,
                            1.1049, 1.0999, 1.095,  1.0899, 1.0924, 1.0949, 1.0974};
constexpr double RING_SCALE = 0.84;

constexpr Point RATE_ICON_AT{0.5, -0.5};
constexpr Pose MARK_SHOWN{{8, 0}, 1};
constexpr Pose MARK_HIDDEN{{0, 0}, 0};
constexpr double ICON_X_BESIDE_MARK = -3.8;
constexpr double PRESS_RING_START_SCALE = 0.5;

void easeRing(Node& ring, double scale, double kScale, double alpha, double kAlpha) {
    easeToward(ring, {.at = {}, .scale = scale}, kScale);
    approach(ring.alpha, alpha, kAlpha);
}

} // namespace

// clang-format off
//                                                   icon  ring      press ring  k0   k1   k2
const LevelSubMenuBtn::Look LevelSubMenuBtn::ENTERING{1,   0,     1, 1.05, 0,    0.2, 1,   0.2};
// The icon gives way to the press ring at a rate of 0.3, while the outer ring grows and fades more
// slowly, at 0.1.
const LevelSubMenuBtn::Look LevelSubMenuBtn::PRESSED {0,   1.43,  0, 1.1,  0.3,  0.3, 0.1, 0.1};
// The ring's 0.924 is close to where the bounce leaves it, 1.0974 * 0.84 = 0.922, so a release
// brings it back to its resting size.
const LevelSubMenuBtn::Look LevelSubMenuBtn::RELEASED{1,   0.924, 1, 1,    0,    0.3, 0.3, 0.3};
// clang-format on

LevelSubMenuBtn::LevelSubMenuBtn(Icon icon, bool isBlack, std::function<void()> whenTapped)
    : action(std::move(whenTapped)) {
    const Color color = isBlack ? BLACK : WHITE;
    // cross stays null for the rating button, and easeIcon relies on that to tell the two kinds
    // apart.
    if (icon == Icon::Sound) {
        cross = addCentred<MenuImage>({}, "levelSubMenuVolumeCrossBtn_x3", color);
        cross->setScale(0);
        img = addCentred<MenuImage>({}, "levelSubMenuVolumeBtn_x3", color);
    } else {
        img = addCentred<MenuImage>(RATE_ICON_AT, "levelSubMenuRateBtn_x3", color);
    }
    img->setScale(0);
    circle = addCentred<MenuImage>({}, "levelStartBtnCircle_x3");
    circle->setScale(0);
    healthCircle = addCentred<MenuImage>({}, "healthCircle_0051");
    healthCircle->alpha = 0;
    startFrames<&LevelSubMenuBtn::animate>();
}

bool LevelSubMenuBtn::isReady() const {
    return healthCircleScaleArrID == BOUNCE.size();
}

void LevelSubMenuBtn::onPressed() {
    if (!isReady())
        return;
    look = PRESSED;
    // Set outright so that each press grows from the same size: with k0 at 0.3 the next frame
    // eases it from 0.5 toward 1.1, to 0.68.
    circle->setScale(PRESS_RING_START_SCALE);
    Root::sounds->playANESound(Effect::ButtonPressed);
}

void LevelSubMenuBtn::onReleased() {
    if (!isReady())
        return;
    look = RELEASED;
    action();
    Root::sounds->playANESound(Effect::ButtonReleased);
}

void LevelSubMenuBtn::animate() {
    // ENTERING has a k1 of 1, so the ring takes each keyframe in full, the first being 0.57 * 0.84
    // = 0.479. After the last one the look keeps its value until a press replaces it.
    if (!isReady())
        look.healthCircleScale = BOUNCE[healthCircleScaleArrID++] * RING_SCALE;
    easeIcon();
    easeRing(*circle, look.circleScale, look.k0, look.circleAlpha, look.k0);
    easeRing(*healthCircle, look.healthCircleScale, look.k1, look.healthCircleAlpha, look.k2);
}

void LevelSubMenuBtn::easeIcon() {
    // Read on every frame, so a change of the setting shows without a call to the button. A
    // pressed look has an icon scale of 0, which hides the mark too.
    const bool showsMark = cross && !global.isSoundOff && look.imgScale > 0;
    if (cross)
        easeToward(*cross, showsMark ? MARK_SHOWN : MARK_HIDDEN, look.k0);
    // The icon's own y is its target, so only x and scale move.
    easeToward(*img, {{showsMark ? ICON_X_BESIDE_MARK : 0, img->y}, look.imgScale}, look.k0);
}

} // namespace qv
