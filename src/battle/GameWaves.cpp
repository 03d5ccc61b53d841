/*
 * Runs the course of a battle from one number, currentEnemyHealth. Damage lowers it, waiting rows
 * enter once it has fallen to their entry health, and the battle is won when it is near zero with
 * nobody left to enter and no nuclears counted. Newcomers are put on stage, restacked below the
 * player and lined up beyond the screen. The ground has its own count, which ends the battle in
 * defeat at zero.
 */
#include "battle/Game.h"

#include "app/Global.h"
#include "app/Root.h"
#include "battle/StrightFlightCtrl.h"
#include "display/Stage.h"
#include "enemies/fighter/EnemyFighter.h"
#include "enemies/large/EnemyBombersCtrl.h"
#include "ordnance/BombExplosion.h"
#include "ordnance/CruiseRocketExplosion.h"
#include "ordnance/ParachuteBombs.h"
#include "player/MC.h"

namespace qv {
namespace {

// What rounding may leave of the sum when every enemy is down.
constexpr double HEALTH_DUST = 0.0001;
constexpr double HEALTH_DUST_AFTER_NUCLEARS = 0.00001;

constexpr double LED_FIGHTER_MARGIN = 300; // px beyond the right edge
constexpr std::array CRUISE_FLASH_DELAYS{0, 8};

double randomIn(double from, double to) {
    return from + random01() * (to - from);
}

// A line of fighters beyond the screen.
struct GroupLine {
    Point start;
    Point step;
};

// The leader's record says from which side the group comes.
GroupLine lineUp(const EnemyEntry& leader, bool isFirstGroup) {
    // The steps lead away from the screen, so each follower starts farther out than the one
    // before. By default the line lies to the right and climbs; a leader with negative x mirrors
    // it to the left, and one with positive rotation starts it just past the right edge and runs
    // it downward.
    const double hw = global.halfStageWidth;
    GroupLine line;
    line.step.x = randomIn(50, 250);
    line.step.y = -randomIn(50, 200);
    // With a half width of 400, the first group starts between 800 and 1600 and later ones between
    // 1600 and 2400. First means row 0, so where bombers lead the table even the opening fighters
    // use the farther range.
    line.start.x = hw * (isFirstGroup ? 2 : 4) + randomIn(0, 2 * hw);
    line.start.y = leader.y - randomIn(0, 100);

    if (leader.x < 0) {
        line.start = {leader.x, -randomIn(0, global.halfStageHeight) - leader.y};
        line.step.x = -line.step.x;
    } else if (leader.rotation > 0) {
        line.step.x = randomIn(30, 60);
        line.step.y = randomIn(50, 150);
        line.start = {hw + 50, randomIn(50, 100)};
    }
    return line;
}

} // namespace

void Game::onMachineGunHit(const HitData& hit) {
    if (hit.healthLost <= 0)
        return;
    currentEnemyHealth -= hit.healthLost;
    // If nuclears are still counted, the win is held back here and nuclearsIncDec declares it when
    // the last one is gone.
    if (currentEnemyHealth <= HEALTH_DUST && isEveryEnemyIn()) {
        if (nuclearsCnt == 0)
            gameOver0(BattleResult::EnemiesBeaten);
        return;
    }
    letWaveIn();
    // The first harmful hit that does not finish the enemies breaks up the straight flight. The
    // wave is let in before this, so newcomers may still be handed to the controller.
    if (strightFlightCtrl)
        std::exchange(strightFlightCtrl, nullptr)->dispose();
}

// Each entrant adds 1 to the sum, so records whose entry healths rise by 1 come in together.
void Game::letWaveIn() {
    if (isEveryEnemyIn())
        return;
    // With a sum of 2.4 and waiting entry healths 3, 4, 5, 2, the first three enter as the sum
    // goes to 3.4, 4.4 and 5.4; then 2 is below the sum and the loop stops.
    while (!isEveryEnemyIn() && enemiesDataArr.at(enemiesDataArrStartPos).entryHealth >= currentEnemyHealth) {
        Entrant& entrant = enemiesArr.at(enemiesDataArrStartPos++);
        entrant.isNotAligned = true;
        currentEnemyHealth += 1;
        addAndRestack(entrant.enemy);
    }
    if (enemiesDataArrStartPos != oldEnemiesDataArrStartPos)
        setFightersStartXY(oldEnemiesDataArrStartPos, enemiesDataArrStartPos);
}

// Covers the rows from i0 up to but not including i1, and i0 must be a valid row because it is the
// leader. A place is used up only by a fighter still marked as not aligned, so bombers and dead
// rows leave no gap and nobody is placed twice.
void Game::setFightersStartXY(int i0, int i1) {
    auto [place, step] = lineUp(enemiesDataArr.at(i0), i0 == 0);
    for (int id = i0; id < i1; ++id) {
        Entrant& entrant = enemiesArr.at(id);
        if (!entrant.fighter)
            continue;
        if (std::exchange(entrant.isNotAligned, false)) {
            entrant.fighter->moveTo(place);
            place = place + step;
        }
        if (strightFlightCtrl && enemiesDataArr.at(id).isStraightFlight)
            strightFlightCtrl->addFighter(entrant.fighter);
    }
    oldEnemiesDataArrStartPos = enemiesDataArrStartPos;
}

// The newcomer takes the aircraft's place: above the older enemies, under the player and the markers.
void Game::addAndRestack(const Ref<Node>& enemy) {
    const AimMarker& aim = joystick->aimMarker();
    addChild(enemy);
    // The enemy takes the aircraft's slot, the aircraft that of battleSpaceTop, and battleSpaceTop
    // that of the marker. The marker and its rings stay on top, though their order among
    // themselves changes.
    swapChildren(*enemy, *mc);
    swapChildren(*mc, *battleSpaceTop);
    swapChildren(*battleSpaceTop, aim);
    swapChildren(aim, *aim.touchTarget1);
    swapChildren(aim, *aim.touchTarget2);
}

void Game::decCurrentEnemyHealth(bool isZeppelin) {
    currentEnemyHealth -= 1;
    // A zeppelin with two launched fighters makes a sum of 3, so the third call ends the battle
    // and its flag decides the result.
    if (currentEnemyHealth <= 0)
        gameOver0(isZeppelin ? BattleResult::ZeppelinBeaten : BattleResult::EnemiesBeaten);
}

void Game::launchZeppelinFighter(int frameID, double rotation, Point point) {
    // Fighters leave in row order, and once the last has gone further requests do nothing.
    if (zeppelinFighterCnt == std::ssize(enemiesArr))
        return;
    const Ref<EnemyFighter>& fighter = enemiesArr.at(zeppelinFighterCnt++).fighter;
    fighter->initFrame(frameID);
    fighter->rotation = rotation;
    fighter->moveTo(point);
    addAndRestack(fighter);
    currentEnemyHealth += 1;
}

void Game::nuclearsIncDec(int cnt) {
    nuclearsCnt += cnt;
    if (nuclearsCnt == 0 && currentEnemyHealth <= HEALTH_DUST_AFTER_NUCLEARS && isEveryEnemyIn())
        gameOver0(BattleResult::EnemiesBeaten);
    if (cnt > 0 && !isGameOver)
        Root::sounds->playANESound(Effect::NuclearWhistle);
}

void Game::setXFighter0() {
    enemiesArr.front().enemy->x = global.halfStageWidth + LED_FIGHTER_MARGIN;
}

void Game::delBomber(const Node& bomber) {
    if (enemyBombersCtrl)
        enemyBombersCtrl->delBomber(bomber);
}

void Game::flyMinesApart(Node* mine) {
    if (parachuteBombs)
        parachuteBombs->flyApart(mine);
}

// Returns the fraction that is left.
double Game::damageGround() {
    // With a strength of 5, the first hit returns 0.8 and the fifth returns 0. Each call costs one
    // point, so it must be called once per hit.
    return static_cast<double>(--groundHealth) / plan.groundStrength;
}

void Game::onGroundReached() {
    bombExplosion->init(damageGround());
    groundFeedback = bombExplosion;
    if (!bombExplosion->parent())
        addChild(bombExplosion);
    if (groundHealth == 0)
        gameOver(BattleResult::GroundLost, 0);
}

void Game::onCruiseRocketExploded() {
    onShake(1);
    // Taken once before the loop, so that both flashes show the same single loss.
    const double kGroundHealth = damageGround();
    groundFeedback = add<Node>();
    groundFeedback->touchable = false;
    groundFeedback->blendMode = BlendMode::Add;
    for (const int delay : CRUISE_FLASH_DELAYS)
        groundFeedback->add<CruiseRocketExplosion>(delay, kGroundHealth);
    if (groundHealth == 0) {
        gameOver(BattleResult::GroundLost, 0);
        Root::sounds->playANESound(Effect::GroundDestroyed);
    }
}

} // namespace qv
