/*
 * Plays a short animation of two rings and then frees the node for its next use. Being added to
 * the stage makes both rings opaque and starts the tweens that suit the depth; the second ring's
 * last tween removes the node, and that removal returns it to its pool. Since the start hangs on
 * the stage event, init has to come first where a position is needed.
 */
#include "world/ExplosionCircles.h"

#include "app/Root.h"

namespace qv {
namespace {

const Texture& ringOf(ExplosionCircles::Depth depth) {
    using enum ExplosionCircles::Depth;
    switch (depth) {
    case Ordnance: return Root::assetsGame->texture("explosionCircleBottom_x1");
    case Enemy: return Root::assetsGame->texture("explosionCircleTop_x1");
    case Player: return Root::assetsLevels->texture("explosionCircleTop_x1");
    case Crate: break;
    }
    return Root::assetsGame->texture("boosterExplosionCircle_x1");
}

} // namespace

ExplosionCircles::ExplosionCircles(Depth depth)
    : depth(depth), circle0(addCentred<Image>({}, ringOf(depth))),
      circle1(addCentred<Image>({}, ringOf(depth))) {}

void ExplosionCircles::init(Point point) {
    moveTo(point);
    subscribe<&Node::moveBy>(MC_MOVED);
}

void ExplosionCircles::onAddedToStage() {
    circle0->alpha = 1;
    circle1->alpha = 1;
    if (depth == Depth::Crate)
        playCrateRings();
    else
        playBlastRings();
}

void ExplosionCircles::onRemovedFromStage() {
    // The node can be taken off the stage before its tweens end. One left running would keep
    // changing a ring already in its next use, and its callback would remove the node again.
    circle0->cancelTweens();
    circle1->cancelTweens();
    endUse();
}

void ExplosionCircles::playCrateRings() {
    circle0->setScale(2);
    tween(*circle0, 0.5, Ease::Out).scale(0.5).alpha(0);
    circle1->setScale(0);
    // This ring ends the show at 0.4, so the other one's 0.5 tween is cut off by the removal.
    tween(*circle1, 0.4, Ease::Out).scale(4).alpha(0).onComplete([this] { removeFromParent(); });
}

void ExplosionCircles::playBlastRings() {
    const auto spread = [this](Image& ring, double startScale, double delay) -> Tween& {
        ring.setScale(startScale);
        tween(ring, 0.18).delay(delay).alpha(0);
        return tween(ring, 0.2, Ease::Out).delay(delay).scale(3);
    };
    spread(*circle0, 1.23, 0);
    // The later ring ends last: its fade is done at 0.07 + 0.18 = 0.25 and its spread at 0.27,
    // while the first ring stops at 0.2.
    spread(*circle1, 0.21, 0.07).onComplete([this] { removeFromParent(); });
}

} // namespace qv
