/*
 * Counts frames for the shots and, in lead mode, adds up the player's way until it passes
 * LEAD_DISTANCE.
 */
#include "ordnance/ShellsCtrl.h"

#include "world/BattleHost.h"

namespace qv {
namespace {

constexpr double LEAD_DISTANCE = 900; // px

} // namespace

ShellsCtrl::ShellsCtrl(int framesBetweenShots, bool isLeadCtrl) : incLim(framesBetweenShots) {
    startFrames<&ShellsCtrl::count>();
    subscribe<&Node::dispose>(GAME_OVER0);
    if (isLeadCtrl)
        subscribe<&ShellsCtrl::followPlayer>(MC_MOVED);
}

void ShellsCtrl::count() {
    // With incLim = 2 the calls see 0, 1 and 2, and the third one fires.
    if (inc++ < incLim)
        return;
    inc = 0;
    send(FIRED);
}

void ShellsCtrl::followPlayer(Point shift) {
    // The world shifts left as he flies right, so flying back reduces the sum.
    travel -= shift.x;
    battleOf(*this)->setXFighter0();
    if (travel <= LEAD_DISTANCE)
        return;
    send(RECT_CENTER_MOVED, {0, 0});
    send(TARGET_REACHED);
    unsubscribe(MC_MOVED);
}

} // namespace qv
