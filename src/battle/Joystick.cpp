/*
 * Turns the drag of one finger into a heading for the aircraft and a place for the aim marker.
 * Game calls begin, move and end; move returns the heading and passes the drag to the marker,
 * which eases towards its target in its own frame callback between start and stop. Finger
 * positions count from the top left, while the scene counts from its centre, so toScene converts
 * each point before it is shown.
 */
#include "battle/Joystick.h"

#include "app/Global.h"
#include "app/Root.h"
#include "world/Events.h"

#include <algorithm>

namespace qv {
namespace {

constexpr double AIM_REACH = 1.65; // times the drag
constexpr double AIM_EASING = 0.5;
constexpr double SMALLEST_RING = 0.6;
constexpr double LARGEST_RING = 0.7;

Ref<Image> makeMarker(std::string_view textureName, double scale = 1) {
    Ref<Image> marker = make<Image>(Root::assetsLevels->texture(textureName));
    marker->centrePivot();
    marker->setScale(scale);
    return marker;
}

Point wholePart(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

Point toScene(Point onStage) {
    return {onStage.x - global.halfStageWidth, onStage.y - global.halfStageHeight};
}

} // namespace

AimMarker::AimMarker()
    : Image(Root::assetsLevels->texture("touchTarget_x3")), touchTarget1(makeMarker("touchTargetEmpty_x3")),
      touchTarget2(makeMarker("touchTargetEmpty_x3")) {
    centrePivot();
}

void AimMarker::start() {
    drag = {};
    moveTo({});
    for (const Ref<Image>& ring : {touchTarget1, touchTarget2}) {
        ring->moveTo({});
        ring->setScale(0);
    }
    startFrames<&AimMarker::follow>();
}

void AimMarker::follow() {
    // The target lies beyond the finger: a drag of 100 to the right aims at 165.
    approach(x, AIM_REACH * drag.x, AIM_EASING);
    approach(y, AIM_REACH * drag.y, AIM_EASING);
    sizeRings();
    // Sent before keepOnScreen, so the reported place may lie past the edge, while the marker and
    // its rings are drawn inside.
    send(TOUCH_TARGET_MOVED, position());
    keepOnScreen();
    touchTarget1->moveTo(position() * 0.75);
    touchTarget2->moveTo(position() * 0.5);
}

// They pop in only when the drag is long enough to leave room for them.
void AimMarker::sizeRings() {
    // A drag of 50 gives 0.5 and hides the rings, 55 gives about 0.6, and from 60 on the scale is
    // held at 0.7.
    const double size = drag.lengthSquared() * 0.0002;
    const double scale = size < SMALLEST_RING ? 0 : std::min(size, LARGEST_RING);
    touchTarget1->setScale(scale);
    touchTarget2->setScale(0.8 * scale);
}

// It slides back along its ray, so it still shows the direction.
void AimMarker::keepOnScreen() {
    // With a half width of 400, (500, 100) becomes (400, 80). The height test then works on that
    // result and can only shrink it further, so both limits hold.
    if (std::abs(x) > global.halfStageWidth)
        moveTo(position() * (global.halfStageWidth / std::abs(x)));
    if (std::abs(y) > global.halfStageHeight)
        moveTo(position() * (global.halfStageHeight / std::abs(y)));
}

Joystick::Joystick(Node& scene)
    : touchCircle(makeMarker("healthCircle_0051", 1.3)), touchPoint(makeMarker("touchPoint_x3", 1.1)),
      touchTarget(make<AimMarker>()), touchCircleRadius(0.48 * touchCircle->width()) {
    touchCircle->alpha = 0.5;
    for (const Ref<Image>& marker : {touchCircle, touchPoint, Ref<Image>(touchTarget),
                                     touchTarget->touchTarget1, touchTarget->touchTarget2}) {
        // Otherwise the markers under the finger would take the touches meant for the sky.
        marker->touchable = false;
        scene.addChild(marker);
    }
    setVisible(false);
}

// The centre is kept away from the sides and the bottom, so that the thumb has room all round.
void Joystick::begin(Point finger) {
    const int hw = global.halfStageWidth;
    // With a half width of 400, the centre stays between 280 and 520, so a finger near the side
    // starts with a drag already.
    circle = wholePart(
        {std::clamp(finger.x, 0.7 * hw, 1.3 * hw), std::min(finger.y, 1.55 * global.halfStageHeight)});
    touchCircle->moveTo(toScene(circle));
    touchPoint->moveTo(toScene(circle));
    setVisible(true);
    touchTarget->start();
}

double Joystick::move(Point finger) {
    const Point touch = wholePart(finger);
    const Point drag = touch - circle;
    const double distance = std::hypot(drag.x, drag.y);
    // With a radius of 50, a drag of (60, 80) puts the knob at (30, 40). The marker still gets the
    // full drag.
    const Point knob = distance > touchCircleRadius ? circle + drag * (touchCircleRadius / distance) : touch;
    touchPoint->moveTo(toScene(knob));
    touchTarget->setDrag(drag);
    // Zero is straight up and angles grow clockwise: a drag to the right gives a quarter turn. No
    // drag gives 0.
    return std::atan2(drag.x, circle.y - touch.y);
}

void Joystick::end() {
    touchTarget->stop();
    setVisible(false);
}

void Joystick::setVisible(bool isVisible) {
    touchCircle->visible = isVisible;
    touchPoint->visible = isVisible;
    touchTarget->visible = isVisible;
    touchTarget->touchTarget1->visible = isVisible;
    touchTarget->touchTarget2->visible = isVisible;
}

} // namespace qv
