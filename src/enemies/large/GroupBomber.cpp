/*
 * Adds bombing and saving to a large bomber that flies in a group. Bombs fall in runs: a steep
 * enough heading releases them one gap apart, and levelling out closes the run with an event of
 * its own. Being shot down saves the bomber's row, gives up its payload and takes it off the
 * battle's list; the end of the game saves the row too.
 */
#include "enemies/large/GroupBomber.h"

#include "app/Global.h"
#include "app/Root.h"
#include "world/BattleHost.h"

namespace qv {
namespace {

constexpr double BOMBING_ROTATION = 1.6; // the nose just below the horizon
constexpr int GAP_SPREAD = 10;           // frames
constexpr int WHISTLING_BOMB = 5;        // of a run

} // namespace

GroupBomber::GroupBomber(const Setup& setup, EnemyKind bomberKind, BombBay bombBay)
    : Bomber(setup), id(setup.id), kind(bomberKind), bay(bombBay), dropData{.bomberID = id} {}

void GroupBomber::onAddedToStage() {
    Bomber::onAddedToStage();
    takeOff();
}

// The count stops at its limit, so after a long level stretch the first bomb falls as soon as the
// dive is steep enough. Clearing the bomb count makes a run end only once.
void GroupBomber::runBombs() {
    if (bombFrCounter < bombFrCounterLim)
        ++bombFrCounter;
    else if (rotation > BOMBING_ROTATION)
        dropBomb();
    else if (bombsCnt > 0)
        endBombRun();
}

void GroupBomber::dropBomb() {
    bombFrCounter = 0;
    bombFrCounterLim = bay.shortestGap + whole(aircraft.rnd() * GAP_SPREAD);
    if (++bombsCnt == WHISTLING_BOMB && !isGameOver)
        Root::sounds->playANESound8();
    dropData.point = aircraft.toScene(bay.bombStart);
    dropData.velocity = aircraft.velocity();
    dropData.isEndOfRun = false;
    send(BOMB_DROPPED, dropData);
}

// Sends the last bomb's point and velocity again, now flagged. A bomber shot down between runs
// sends it too.
void GroupBomber::endBombRun() {
    bombsCnt = 0;
    dropData.isEndOfRun = true;
    send(BOMB_DROPPED, dropData);
}

void GroupBomber::onShotDown() {
    saveRow();
    giveUpPayload();
    if (BattleHost* battle = battleOf(*this))
        battle->delBomber(*this);
}

void GroupBomber::onGameOver() {
    Bomber::onGameOver();
    saveRow();
}

// Overwrites the bomber's own row, so the latest call wins: a wreck still falling when the game
// ends writes its row again. An id outside the array throws.
void GroupBomber::saveRow() const {
    global.ENEMIES_SAVED_DATA_ARR.at(id) = {.kind = kind,
                                            .x = x,
                                            .y = y,
                                            .rotation = rotation,
                                            .entryHealth = EnemyEntry::ALREADY_IN_PLAY,
                                            .kHealth = aircraft.healthFraction()};
}

} // namespace qv
