/*
 * Makes a limited set of mines pass for an endless field by carrying the rearmost line to the
 * front as the player flies on. Each MC_MOVED adds to the climb, then may bring one row from below
 * and one column from behind. Both flyApart and bomberReached end this by unsubscribing, while
 * dropped mines are still taken in.
 */
#include "ordnance/ParachuteBombs.h"

#include "app/Global.h"
#include "world/Events.h"

#include <algorithm>
#include <limits>

namespace qv {
namespace {

constexpr double CLIMB_TO_BOMBER = 3000; // px
// A new row or column appears about this far beyond the screen.
constexpr double ROW_MARGIN = 150;
constexpr double COLUMN_MARGIN = 100;
constexpr double LINE_TOLERANCE = 20; // px within which mines count as one row or column

constexpr Point UP{0, -1};
constexpr Point LEFT{-1, 0};
constexpr Point RIGHT{1, 0};

double along(Point point, Point direction) {
    return point.x * direction.x + point.y * direction.y;
}

// Enough to span the screen from one edge, with two beyond the other.
int lineCount(double span, double step) {
    // A span of 600 and a step of 150 give 4 + 3 = 7 lines, whose six gaps cover 900 px, two steps
    // more than the span.
    return whole(span / step) + 3;
}

} // namespace

ParachuteBombs::ParachuteBombs(int id) : deltaXY(150 - 10 * id) {
    buildLattice();
    // After the mines, so that the field always sees the whole lattice already shifted.
    subscribe<&ParachuteBombs::onWorldMoved>(MC_MOVED);
    subscribe<&ParachuteBombs::onMineDropped>(PARACHUTE_BOMB_DROPPED);
}

// It starts out wholly above the screen.
void ParachuteBombs::buildLattice() {
    const double hw = global.halfStageWidth;
    const double hh = global.halfStageHeight;
    for (int row = 0; row < lineCount(2 * hh, deltaXY); ++row)
        for (int column = 0; column < lineCount(2 * hw, deltaXY); ++column)
            addMine(ParachuteBomb::Origin::Lattice, {-hw + column * deltaXY, -4 * hh + row * deltaXY});
}

void ParachuteBombs::addMine(ParachuteBomb::Origin origin, Point point) {
    parachuteBombsArr.push_back(add<ParachuteBomb>(origin));
    parachuteBombsArr.back()->moveTo(point);
}

void ParachuteBombs::onMineDropped(Point point) {
    std::erase_if(parachuteBombsArr, [](const Ref<ParachuteBomb>& mine) { return mine->isDisposed(); });
    addMine(ParachuteBomb::Origin::Dropped, point);
}

void ParachuteBombs::flyApart(const Node* parachuteBombExploded) {
    // The recycling has to end first, or moveLineToward would hang scattered mines anew. With a
    // null argument no mine loses its bomb.
    unsubscribe(MC_MOVED);
    for (const Ref<ParachuteBomb>& mine : parachuteBombsArr) {
        if (mine.get() == parachuteBombExploded)
            mine->removeBombAndSling();
        mine->scatter();
    }
}

void ParachuteBombs::onWorldMoved(Point shift) {
    distToBomber += shift.y;
    // With a half height of 300 and a step of 120, a top row at y = -320 leaves room, as 320 + 120
    // < 450. The climb is tested only here, so the field ends when a new row falls due.
    if (hasRoomToward(UP, global.halfStageHeight + ROW_MARGIN)) {
        if (distToBomber >= CLIMB_TO_BOMBER) {
            bomberReached();
            return;
        }
        moveLineToward(UP);
    }
    const Point ahead = shift.x > 0 ? LEFT : RIGHT;
    if (shift.x != 0 && hasRoomToward(ahead, global.halfStageWidth + COLUMN_MARGIN))
        moveLineToward(ahead);
}

double ParachuteBombs::reachToward(Point direction) const {
    double reach = std::numeric_limits<double>::lowest();
    for (const Ref<ParachuteBomb>& mine : parachuteBombsArr)
        reach = std::max(reach, along(mine->position(), direction));
    return reach;
}

bool ParachuteBombs::hasRoomToward(Point direction, double limit) const {
    return reachToward(direction) + deltaXY < limit;
}

void ParachuteBombs::moveLineToward(Point direction) {
    // Both ends are measured before a mine moves. With rows at 320 down to -280 and a step of 120,
    // front is 440, and the mines placed under -260 land exactly there.
    const double front = reachToward(direction) + deltaXY;
    const double rear = -reachToward(direction * -1);
    for (const Ref<ParachuteBomb>& mine : parachuteBombsArr) {
        const double place = along(mine->position(), direction);
        if (place < rear + LINE_TOLERANCE) {
            mine->moveBy(direction * (front - place));
            mine->init();
        }
    }
}

void ParachuteBombs::bomberReached() {
    // Keeps TARGET_REACHED from going out again. Mines dropped from now on are not marked to
    // disappear.
    unsubscribe(MC_MOVED);
    for (const Ref<ParachuteBomb>& mine : parachuteBombsArr)
        mine->isDesapeared = true;
    send(TARGET_REACHED);
}

} // namespace qv
