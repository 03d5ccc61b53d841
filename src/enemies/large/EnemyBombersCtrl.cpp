/*
 * Steers the bombers as one group. Each frame it advances the common lead, boxes in the members'
 * positions, derives one freeze from that box and hands both to every bomber. Escorts hear the
 * centre of the box while the group is held, and the player's point otherwise. When the list is
 * empty it points them at the player and disposes of itself.
 */
#include "enemies/large/EnemyBombersCtrl.h"

#include <algorithm>

namespace qv {
namespace {

constexpr double MARGIN = 210;
constexpr double HEAVY_MARGIN = 240;
constexpr LeadProgram::Step DIVE{.dy = 200, .hold = 200};
constexpr CenterData PLAYER{0, 0};

} // namespace

EnemyBombersCtrl::EnemyBombersCtrl(bool isBomber2)
    : dRectXY(isBomber2 ? HEAVY_MARGIN : MARGIN), leadProgram(DIVE) {
    startFrames<&EnemyBombersCtrl::onFrame>();
}

// One that a resumed battle finds destroyed never flies, and would anchor the group where it fell.
void EnemyBombersCtrl::addBomber(const Ref<GroupBomber>& bomber) {
    if (!bomber->isDestroyed())
        bombersArr.push_back(bomber);
}

void EnemyBombersCtrl::delBomber(const Node& bomber) {
    std::erase_if(bombersArr, [&](const Ref<GroupBomber>& member) { return member.get() == &bomber; });
}

void EnemyBombersCtrl::onFrame() {
    if (bombersArr.empty()) {
        send(RECT_CENTER_MOVED, PLAYER);
        dispose();
        return;
    }
    // Uses the freeze of the frame before, as the new one depends on the positions gathered below.
    const double leadStep = leadProgram.advance(freeze.isFrozen());

    // Starts from a member, not from zero, or the origin would always be in the box.
    Point least = bombersArr.front()->position();
    Point most = least;
    for (const Ref<GroupBomber>& bomber : bombersArr) {
        least = {std::min(least.x, bomber->x), std::min(least.y, bomber->y)};
        most = {std::max(most.x, bomber->x), std::max(most.y, bomber->y)};
    }
    freeze = EdgeFreeze::of(least, most, {dRectXY, dRectXY});

    // A second pass, because the freeze is known only after every position has been read.
    for (const Ref<GroupBomber>& bomber : bombersArr) {
        bomber->moveLead(leadStep);
        bomber->setFreeze(freeze);
    }
    reportCentre(freeze.isFrozen() ? (least + most) * 0.5 : PLAYER);
}

// Escorts take any point with x = 0 for the player.
void EnemyBombersCtrl::reportCentre(Point centre) {
    // A held group reports every frame. After it is released the player's point goes out once and
    // then x = 0 silences it; the empty start value lets the very first report through.
    if (freeze.isFrozen() || oldCenterX != PLAYER.x)
        send(RECT_CENTER_MOVED, centre);
    oldCenterX = centre.x;
}

} // namespace qv
