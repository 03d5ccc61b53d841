/*
 * Sets up a battle when its scene comes on stage. The constructor settles whether the day is
 * resumed and from which enemy rows; onAddedToStage then resets the shared global state, builds
 * the layers from the sky upward, and ends with the listeners and the fade. Two running values
 * grow while the enemies are built: currentEnemyHealth, the sum of health in play, and
 * enemiesDataArrStartPos, the first row still waiting to enter. The order of the steps matters,
 * because later ones read what earlier ones made and because it fixes the drawing depth.
 */
#include "battle/Game.h"

#include "app/Global.h"
#include "app/Root.h"
#include "battle/BattleSpaceBottom.h"
#include "battle/BattleSpaceTop.h"
#include "battle/StrightFlightCtrl.h"
#include "battle/Tutorial.h"
#include "display/Stage.h"
#include "enemies/fighter/EnemyFighter.h"
#include "enemies/large/Airliner.h"
#include "enemies/large/EnemyBomber.h"
#include "enemies/large/EnemyBomber2.h"
#include "enemies/large/EnemyBomber3.h"
#include "enemies/large/EnemyBombersCtrl.h"
#include "enemies/zeppelin/Zeppelin.h"
#include "menus/common/BackToLevelBtn.h"
#include "menus/dialog/Continue.h"
#include "menus/finalday/FinMoviePart0.h"
#include "ordnance/BombExplosion.h"
#include "ordnance/ParachuteBombs.h"
#include "ordnance/ShellsCtrl.h"
#include "player/MC.h"
#include "world/Bg.h"
#include "world/Clouds.h"
#include "world/SearchLights.h"

namespace qv {
namespace {

constexpr int WARHEADS = 2;
constexpr double OPENING_FADE = 0.8; // seconds

// The zeppelin starts again with all its fighters on deck, so its day cannot go on from saved rows.
bool resumesBattle() {
    // The constructor asks this before onAddedToStage clears isContinueGame and noteVisit
    // overwrites oldLevel; asked later, it could give another answer.
    return global.isContinueGame && global.oldLevel == global.level &&
           Root::LEVEL_TYPE_ARR.at(global.level).kind != LevelKind::Zeppelin;
}

// Only the sky and the buttons take touches.
template <typename T, typename... Args>
Ref<T> makeInert(Args&&... args) {
    Ref<T> node = make<T>(std::forward<Args>(args)...);
    node->touchable = false;
    return node;
}

// How many of the day's crates each enemy carries.
std::vector<int> dealCrates(int crates, std::size_t enemies) {
    // Each crate is drawn on its own, so one enemy may get several. With 3 crates, 4 enemies and
    // draws of 0.1, 0.3 and 0.8, the indices are 0, 1 and 3 and the hands are 1, 1, 0, 1. With no
    // enemies the result is empty.
    std::vector<int> hands(enemies);
    for (int i = 0; i < crates && enemies > 0; ++i)
        ++hands.at(whole(random01() * static_cast<double>(enemies)));
    return hands;
}

// The nuclear flag matters for the heavy kind alone; the other kinds are told apart by the kind
// they are given.
Ref<GroupBomber> makeGroupBomber(int id, const EnemyEntry& record, bool isNuclear) {
    if (record.kind == EnemyKind::HeavyBomber)
        return make<EnemyBomber2>(id, isNuclear, record.kHealth, global.MCMachineGunCount);
    return make<EnemyBomber>(record.kind, id, global.MCMachineGunCount, record.kHealth);
}

} // namespace

// Each initialiser reads the ones before it, so the class has to declare these members in the same
// order: isResumed picks the rows, the rows go into the plan, and the plan gives the ground
// strength.
Game::Game()
    : isResumed(resumesBattle()),
      enemiesDataArr(isResumed ? global.ENEMIES_SAVED_DATA_ARR
                               : Root::instance().ENEMIES_DATA_ARR.at(global.level)),
      plan(global.level, enemiesDataArr), groundHealth(plan.groundStrength) {}

void Game::onAddedToStage() {
    startTime = getTimer();
    Root::instance().prepareProgressionData(ProgressionStatus::Start);
    Root::instance().trackProgressionEvent();
    Root::instance().hideBanner();
    resetGlobal();
    Root::sounds->startGame();

    buildBackdrop();
    buildDayFeatures();
    addChild(makeInert<BattleSpaceBottom>(plan.bottom));
    buildEnemies();
    if (plan.is(LevelKind::Airliner))
        buildAirliner();
    buildPlayer();
    // This has to follow buildPlayer, because addAndRestack swaps places with the aircraft, the
    // top layer and the joystick's markers.
    if (parachuteBombs)
        addAndRestack(enemiesArr.back().enemy); // the minelayer flies above its field

    listenToBattle();
    fadeIn();
    // The answer is already kept in isResumed, so clearing the flag here does not disturb this
    // battle.
    global.isContinueGame = false;
    noteVisit();
}

// A resumed battle picks this position up again in resetGlobal.
void Game::onRemovedFromStage() {
    Root::instance().trackProgressionEvent();
    global.enemiesDataArrStartPos = enemiesDataArrStartPos;
}

// The enemies read these while they are built.
void Game::resetGlobal() {
    // A loss stays on record while the same day is retried, which is what costs the star for an
    // undefeated win in recordStars. Entering another day wipes it.
    if (global.defeatDay != plan.level)
        global.defeatDay = Global::NO_DAY;
    global.dayType = DayType::Normal;
    global.isFromAds = false;
    global.isTutorial = plan.is(LevelKind::Tutorial) && global.levelLim == 0;
    global.clearIncome();
    global.defeatedEnemiesCnt = 0;
    global.allEnemiesNum = plan.allEnemiesNum;
    global.boostersNum = 0;
    global.boostersHeartsNum = 0;
    global.boostersPicked = 0;
    global.boosterPrice = plan.crates.price;
    global.boosterArrowID = plan.top.boosterArrowID;

    // A fresh day makes its own rows the saved ones and starts from row 0; a resumed day keeps
    // both as they were left.
    if (!isResumed) {
        global.ENEMIES_SAVED_DATA_ARR = enemiesDataArr;
        global.enemiesDataArrStartPos = 0;
    }
    enemiesDataArrStartPos = global.enemiesDataArrStartPos;
}

void Game::buildBackdrop() {
    // The sky stays touchable, unlike the layers around it, because openJoystick listens on it for
    // the steering finger.
    bg = add<Bg>(plan.palette);
    if (plan.isNight()) {
        addChild(makeInert<SearchLights>());
        Root::sounds->playEventSound(EventSound::Siren);
    }
    clouds = makeInert<Clouds>(plan.palette);
    addChild(clouds);
}

// Runs before buildEnemies, which checks for the zeppelin when it hands out crates, and before
// listenToBattle, which checks for it when it picks the listeners.
void Game::buildDayFeatures() {
    if (plan.flak)
        addChild(makeInert<ShellsCtrl>(plan.flak->incLim, plan.flak->isLeadCtrl));
    if (plan.is(LevelKind::ParachuteBombs)) {
        parachuteBombs = makeInert<ParachuteBombs>(plan.type.variant);
        addChild(parachuteBombs);
    }
    if (plan.is(LevelKind::Zeppelin)) {
        zeppelin = makeInert<Zeppelin>(global.MCMachineGunCount, plan.type.variant);
        zeppelin->moveTo({500, -global.halfStageHeight - 180.0});
        zeppelin->boostersNum = plan.crates.count;
        zeppelin->setArrowDataArr(static_cast<int>(enemiesDataArr.size()));
        addChild(zeppelin);
        // The zeppelin itself counts as 1 in the sum. A first row with entry health 0 therefore
        // does not match in buildFighter and stays off the stage until launchZeppelinFighter
        // brings it.
        currentEnemyHealth = 1;
    }
    if (plan.isFinalDay()) {
        // While this count is not zero, onMachineGunHit does not declare the win even when the
        // enemies are down.
        nuclearsCnt = WARHEADS;
        finMoviePart0 = make<FinMoviePart0>();
    }
}

void Game::buildEnemies() {
    // The zeppelin carries the day's crates itself.
    const std::vector<int> crates = dealCrates(plan.crates.count, enemiesDataArr.size());
    // Each row gets an entry, even one that is dead or still waiting, so an index into enemiesArr
    // is also the row number. The rows must be taken in order, since each builder goes on from the
    // sum and the position left by the one before.
    for (int id = 0; id < std::ssize(enemiesDataArr); ++id) {
        const EnemyEntry& record = enemiesDataArr.at(id);
        if (isFighter(record.kind))
            buildFighter(id, zeppelin ? 0 : crates.at(id));
        else
            buildBomber(id, crates.at(id));
    }
    // The rows from groupBombersNum up to the start position are the opening fighters; if the two
    // are equal, there is nobody to line up.
    if (enemiesDataArrStartPos > plan.groupBombersNum)
        setFightersStartXY(plan.groupBombersNum, enemiesDataArrStartPos);
}

Game::Entrant& Game::enlist(const Ref<Enemy>& enemy, const EnemyEntry& record, int crates) {
    enemy->touchable = false;
    enemy->moveTo({record.x, record.y});
    enemy->rotation = record.rotation;
    enemy->boostersNum = crates;
    return enemiesArr.emplace_back(Entrant{.enemy = enemy});
}

void Game::buildFighter(int id, int crates) {
    const EnemyEntry& record = enemiesDataArr.at(id);
    const auto fighter =
        make<EnemyFighter>(EnemyFighter::Options{.kind = record.kind,
                                                 .id = id,
                                                 .isAirliner = plan.is(LevelKind::Airliner),
                                                 .isLeaded = plan.isLeaded,
                                                 .isLeadedByShellsCtrl = plan.flak && plan.flak->isLeadCtrl,
                                                 .MCMachineGunCount = global.MCMachineGunCount,
                                                 .kHealth = record.kHealth,
                                                 .isJetEngine = record.hasJetEngine});
    Entrant& entrant = enlist(fighter, record, crates);
    entrant.fighter = fighter;

    // The opening group is the unbroken chain of entry healths 0, 1, 2...
    const bool continuesChain = record.entryHealth == currentEnemyHealth && id == enemiesDataArrStartPos;
    // Such rows come from a saved battle. A fighter that was shot down fails the health test, so
    // it is listed but does not return to the sky.
    const bool survived = record.entryHealth == EnemyEntry::ALREADY_IN_PLAY && record.kHealth > 0;
    if (continuesChain)
        ++enemiesDataArrStartPos;
    // With a sum of 0, healths of 1 and entry healths 0, 1, 2, 5, the first three rows match as
    // the sum climbs to 3. The fourth does not, so the start position stops at 3 and that row
    // waits for letWaveIn.
    if (continuesChain || survived) {
        currentEnemyHealth += record.kHealth;
        entrant.isNotAligned = true;
        if (!global.isTutorial)
            addChild(fighter);
    }
    // Made once, at the first such row, and before setFightersStartXY runs, because that is where
    // the fighters are handed to it.
    if (record.isStraightFlight && !isResumed && !strightFlightCtrl)
        strightFlightCtrl = add<StrightFlightCtrl>();
}

void Game::buildBomber(int id, int crates) {
    const EnemyEntry& record = enemiesDataArr.at(id);
    currentEnemyHealth += record.kHealth;
    // Bombers are in play from the start, so on a fresh day their rows count as entered. The saved
    // position of a resumed day already covers them.
    if (!isResumed)
        ++enemiesDataArrStartPos;
    // The minelayer is not put on stage here and gets no group controller; onAddedToStage adds it
    // once the player's layers exist.
    if (record.kind == EnemyKind::Minelayer) {
        enlist(make<EnemyBomber3>(id, global.MCMachineGunCount), record, crates);
        return;
    }

    const Ref<GroupBomber> bomber = makeGroupBomber(id, record, plan.is(LevelKind::Nuclear));
    enlist(bomber, record, crates);
    const bool isAlive = record.kHealth > 0;
    if (isAlive)
        addChild(bomber);
    // The first group bomber creates the controller even if it is dead, so a resumed day still has
    // one; dead bombers are not handed over.
    if (!enemyBombersCtrl)
        enemyBombersCtrl = add<EnemyBombersCtrl>(record.kind == EnemyKind::HeavyBomber);
    if (isAlive)
        enemyBombersCtrl->addBomber(bomber);
}

void Game::buildAirliner() {
    airliner = makeInert<Airliner>(plan.trunksNum);
    airliner->moveTo({global.halfStageWidth + 100.0, -100});
    airliner->rotation = 1.57075;
    addChild(airliner);
    // The airliner was added last, on top. The swap puts it at the depth of the first enemy, so
    // the table must have at least one row.
    swapChildren(*airliner, *enemiesArr.front().enemy);
}

void Game::buildPlayer() {
    if (global.isTutorial) {
        tutorial = makeInert<Tutorial>([this] { openJoystick(); });
        tutorial->moveTo({-8, 200});
        addChild(tutorial);
    }
    mc = makeInert<MC>(MC::Options{.trunksNum = plan.trunksNum,
                                   .isParachuteBombs = plan.is(LevelKind::ParachuteBombs),
                                   .isMachineGunAvailable = !plan.isFinalDay()});
    addChild(mc);
    battleSpaceTop = makeInert<BattleSpaceTop>(plan.top);
    addChild(battleSpaceTop);
    // The markers go in above the aircraft and battleSpaceTop, the order that addAndRestack relies
    // on. Touches are opened after this because the handler uses both mc and the joystick; in the
    // tutorial, the callback above opens them.
    joystick.emplace(*this);
    if (!tutorial)
        openJoystick();
}

void Game::listenToBattle() {
    // On a zeppelin day the sum changes in whole units through launchZeppelinFighter and
    // decCurrentEnemyHealth instead.
    if (!zeppelin)
        listen<&Game::onMachineGunHit>(*this, MACHINE_GUN_HIT);
    listen<&Game::onShake>(*this, SHAKE);
    listen<&Game::slideToLevels>(*this, HAND_OVER_ASKED);
    if (plan.isFinalDay() || plan.is(LevelKind::Nuclear))
        listen<&Game::onNuclearExploded>(*this, NUCLEAR_EXPLODED);

    if (plan.is(LevelKind::CruiseRockets)) {
        listen<&Game::onCruiseRocketExploded>(*this, CRUISE_ROCKET_EXPLODED);
    } else if (plan.groundStrength > 0) {
        // One explosion object serves the whole battle; onGroundReached puts it on stage at the
        // first hit.
        bombExplosion = makeInert<BombExplosion>();
        bombExplosion->blendMode = BlendMode::Add;
        listen<&Game::onGroundReached>(*this, GROUND_REACHED);
    }
}

void Game::fadeIn() {
    const Ref<Quad> blackCover = makeScreenCover(BLACK);
    blackCover->touchable = false;
    addChild(blackCover);
    backToLevelBtn = make<BackToLevelBtn>();
    // While the tutorial is still open, the button is left for endTutorial to add. The callback
    // holds a reference to the cover, which keeps it alive until it is disposed of.
    tween(*blackCover, OPENING_FADE, Ease::InOut).alpha(0).onComplete([this, blackCover] {
        if (!tutorial)
            addChild(backToLevelBtn);
        blackCover->dispose();
    });
}

void Game::noteVisit() const {
    const int day = plan.level;
    // Counts the first entry to the newest day once. With levelLim and firstTimeLevel both 5 and
    // oldLevel 4, entering day 5 raises firstTimeLevel to 6, and a second entry no longer matches.
    // The test needs the old value of oldLevel, so that is updated afterwards.
    if (day == global.levelLim && day < FINAL_DAY && day != global.oldLevel && day == global.firstTimeLevel)
        ++global.firstTimeLevel;
    global.oldLevel = day;
}

int Game::getTimeOnLevel() const {
    return getTimer() - startTime;
}

void Game::toggleIsEndOfCloudsShuffle() {
    clouds->toggleIsEndOfShuffle();
}

} // namespace qv
