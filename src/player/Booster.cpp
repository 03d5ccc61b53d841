/*
 * Runs a reusable crate from its toss to its return to the pool. After init, onFrame moves it by
 * its own speed and any push, while followWorld shifts it with the world and tests whether the
 * player touches the box. A touch or a chain countdown leads to pick, whose BOOSTER_PICKED reaches
 * the other crates and this one as well. The empty canopy then drifts until it leaves the screen,
 * and onRemovedFromStage ends the use.
 */
#include "player/Booster.h"

#include "app/Global.h"
#include "app/Root.h"
#include "display/Stage.h"
#include "world/Heading.h"

namespace qv {
namespace {

constexpr double BOX_DROP = 67; // below the canopy
constexpr double PICK_RANGE_SQUARED = 800;
constexpr EdgeRule ARROW_RULE{.margin = 30};
constexpr double SCREEN_MARGIN = 50;

// Radians: the sway aims further than it gets.
constexpr double SWAY_TARGET = 0.17;
constexpr double SWAY_TURNING_POINT = 0.12;
constexpr double SWAY_K = 0.035;

constexpr double PUSH_STRENGTH = 600; // the speed times the distance
constexpr double MAX_PUSH = 15;
constexpr double EMPTY_CANOPY_PUSH = 17;

double distanceBetween(Point a, Point b) {
    return std::sqrt(distanceSquared(a, b));
}

} // namespace

Booster::Booster()
    : container(add<Node>()), parachute(container->add<Parachute>()),
      booster0(container->addCentred<Image>({0, BOX_DROP}, Root::assetsGame->texture("parachutePiggy_x3"))),
      booster1(container->addCentred<Image>({0, BOX_DROP}, Root::assetsGame->texture("parachuteHealth_x3"))) {
}

void Booster::init(const BoosterData& drop) {
    ++global.boostersNum;
    // The type has to be set before toss, which draws its ranges by it.
    type = drop.type;
    money = drop.money;
    arrow = EdgeArrow(*this, global.boosterArrowID++);
    frCnt = pickedFrCnt = framesToChainPick = 0;
    push = {};
    isPicked = isGameOver = false;

    booster0->visible = type == BoosterType::Money;
    booster1->visible = type == BoosterType::Health;
    parachute->fold();
    toss(drop);

    subscribe<&Booster::followWorld>(MC_MOVED);
    subscribe<&Booster::onGameOver>(GAME_OVER);
    subscribe<&Booster::pushAwayFrom>(EXPLOSION);
    subscribe<&Booster::onBoosterPicked>(BOOSTER_PICKED);
    startFrames<&Booster::onFrame>();
}

void Booster::toss(const BoosterData& drop) {
    const bool isMoney = type == BoosterType::Money;
    frCntOpen = isMoney ? 10 + whole(random01() * 20) : 20 + whole(random01() * 10);
    if (drop.toss == TossStyle::High) {
        dX = isMoney ? random01() * 15 : 5 + random01() * 5;
        dY = -(25 + random01() * 20);
    } else {
        dX = random01() * 10;
        dY = -(25 + random01() * 10);
    }
    dX *= drop.sign;
    speedY = 0.1 + random01() * 0.9;

    // The position is the canopy's, so it starts 67 px higher to put the box near the drop point.
    moveTo(drop.point - Point{0, BOX_DROP});
    // With a half width of 400 this lies between -800 and -1600.
    leftBorderX = whole(-2 * global.halfStageWidth * (1 + random01()));
    bottomBorderY = whole(global.halfStageHeight * (1 + random01()) + SCREEN_MARGIN);

    container->rotation = random01() * 0.26 - 0.13;
    rotArr.reset(container->rotation);
    rotArr.target = random01() < 0.5 ? -SWAY_TARGET : SWAY_TARGET;
}

void Booster::onFrame() {
    ++frCnt;
    fall();
    sway();
    // Before the canopy opens a push neither acts nor fades; it waits at full strength.
    if (isOpen()) {
        moveBy(push);
        push = push * 0.94;
    }
    parachute->viewAt(y);
    if (!isInPlay())
        return;
    reportArrow();
    // Zero means that no pick is due, so the countdown stops there.
    if (framesToChainPick > 0 && --framesToChainPick == 0)
        pick();
}

void Booster::fall() {
    moveBy({dX, dY});
    // The sideways steps shrink to a total of ten times the first: a dX of 10 carries the crate
    // about 100 px.
    dX *= 0.9;
    if (isOpen()) {
        parachute->unfold();
        approach(dY, speedY, 0.2);
    } else if (frCnt < frCntOpen) {
        // Shrinking alone would never turn the rise into a fall, hence the jump to 1. From -25 it
        // takes eight steps to reach -1.44, then dY becomes 1 and grows by a fifth a frame until
        // it is 8 or more.
        if (dY < -2)
            dY *= 0.7;
        else if (dY <= 0)
            dY = 1;
        else if (dY < 8)
            dY *= 1.2;
    }
}

void Booster::sway() {
    container->rotation = rotArr.step(SWAY_K);
    // The sign lets one test serve both sides: at -0.13 on the way to -0.17 the product is 0.13,
    // and the target flips to 0.17.
    const double side = std::copysign(1, rotArr.target);
    if (container->rotation * side >= SWAY_TURNING_POINT)
        rotArr.target = -side * SWAY_TARGET;
}

// On a side edge the arrow stands level with the box, not with the canopy.
void Booster::reportArrow() {
    const std::optional<EdgePoint> found = findEdgePoint(position(), ARROW_RULE);
    if (!found) {
        arrow.hideIfShown();
        return;
    }
    Point point = found->point;
    if (found->edge == Edge::Left || found->edge == Edge::Right)
        point.y += BOX_DROP;
    arrow.show(point, std::atan2(point.x, -point.y));
}

void Booster::followWorld(const MCMovedData& shift) {
    moveBy(shift);
    if (isOpen() && isInPlay() && boxPoint().lengthSquared() < PICK_RANGE_SQUARED)
        pick();
    // Only an unpicked crate is held at its borders; a picked one must be able to leave the
    // screen, or it would not be removed here.
    if (!isPicked) {
        x = std::max<double>(x, leftBorderX);
        y = std::min<double>(y, bottomBorderY);
        return;
    }
    ++pickedFrCnt;
    if (std::abs(x) > global.halfStageWidth + SCREEN_MARGIN ||
        std::abs(y) > global.halfStageHeight + SCREEN_MARGIN)
        removeFromParent();
}

void Booster::pick() {
    // Set before the news goes out, so that this crate does not chain-pick itself and its canopy
    // gets the stronger push.
    isPicked = true;
    booster0->visible = booster1->visible = false;
    parachute->dropCords();
    if (type == BoosterType::Money) {
        Root::sounds->playANESound(Effect::CratePicked);
        ++global.boostersPicked; // before the news, on which the tutorial reckons up its income
    }
    --global.boostersNum;
    send(BOOSTER_PICKED, {boxPoint(), type, money});
}

// A pick, this crate's own too, blows the canopy aside; and the money on the screen follows in a chain.
void Booster::onBoosterPicked(const PickedData& picked) {
    const double dist = distanceBetween(boxPoint(), picked.point);
    pushAwayFrom(picked.point);
    // A crate 200 px away follows after 5 + 10 = 15 frames. A further pick before then sets the
    // countdown anew.
    if (type == BoosterType::Money && isInPlay() && !arrow.isShown() && dist < global.halfStageWidth)
        framesToChainPick = 5 + whole(dist * 0.05);
}

void Booster::pushAwayFrom(const Point& centre) {
    // For its own pick the box is the centre and the distance 0; the floor of 1 avoids dividing by
    // it.
    const double dist = std::max(distanceBetween(boxPoint(), centre), 1.0);
    const double speed =
        isPicked && pickedFrCnt < 5 ? EMPTY_CANOPY_PUSH : std::min(PUSH_STRENGTH / dist, MAX_PUSH);
    // Measured from the canopy, not the box, so a crate's own pick blows the canopy away from
    // where the box hung.
    const double direction = std::atan2(y - centre.y, x - centre.x);
    push = Point{std::cos(direction), std::sin(direction)} * speed;
    rotArr.jolt(std::copysign(speed / 20, rotArr.target));
}

void Booster::onGameOver() {
    isGameOver = true;
    arrow.hideForGood();
}

void Booster::onRemovedFromStage() {
    arrow.hideForGood();
    endUse();
}

Point Booster::boxPoint() const {
    // The heading points up at rotation 0, so going back along it leads down to the box, wherever
    // the sway has taken it.
    return position() - Heading(container->rotation).ahead(BOX_DROP);
}

} // namespace qv
