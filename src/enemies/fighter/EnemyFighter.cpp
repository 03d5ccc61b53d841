/*
 * Builds a fighter from its options, ties it to the battle's events and writes it back to the
 * saved formation. Construction fixes the look, health and pilot, but the fighter does nothing
 * until it is added to the stage, where its frame handler and subscriptions start. From then on
 * fly, the hit tests and the follow methods share its position, lead and health.
 */
#include "enemies/fighter/EnemyFighter.h"

#include "app/Global.h"
#include "app/Root.h"

#include <limits>

namespace qv {
namespace {

// Its x is not zero, so decideToFire holds fire while this is the lead.
constexpr Point FAR_RIGHT{std::numeric_limits<int>::max(), 0};
constexpr BlastStyle BLAST{.shakeFrame = 7, .depth = ExplosionCircles::Depth::Enemy};

} // namespace

EnemyFighter::EnemyFighter(const Options& options)
    : options(options), type(fighterTypeOf(options.kind)), shape(fighterShapeOf(options.kind)),
      wingSpans(fighterWingSpansOf(options.kind)), pilot(rotSign, type, options.id),
      lead(options.isLeadedByShellsCtrl ? FAR_RIGHT : Point{}), isArmed(!global.isTutorial),
      arrow(*this, options.id), health(whole(type.totalHealth * options.kHealth)), kHealth(options.kHealth),
      healthRing(add<HealthRing>(AssetSet::Game, shape.ringScale, shape.ringY)),
      parts(*this, options.kind, options.isJetEngine), blast(*this, BLAST) {
    flashes.build(*this, HitFlashes::neededAgainst(options.MCMachineGunCount),
                  MachineGunFlash::Style::Fighter);
    stuckBullets.build(*this);
    if (options.isJetEngine)
        Root::sounds->addEnemy(EngineKind::Jet);
}

// Marks the fighter as the zeppelin's, which makes die tell the battle of its death.
void EnemyFighter::initFrame(int frame) {
    frameArr.reset(frame);
    parts.showBank(frame);
    isZeppelinLevel = true;
}

void EnemyFighter::onAddedToStage() {
    startFrames<&EnemyFighter::fly>();
    subscribe<&EnemyFighter::followWorld>(MC_MOVED);
    subscribe<&EnemyFighter::onGameOver>(GAME_OVER);
    if (options.isLeaded || options.isLeadedByShellsCtrl)
        subscribe<&EnemyFighter::followGroup>(RECT_CENTER_MOVED);
    if (options.isAirliner)
        subscribe<&EnemyFighter::followAirliner>(AIRLINER_MOVED);
    subscribe<&EnemyFighter::testBullet>(MC_BULLET_MOVED);
    subscribe<&EnemyFighter::testRocket>(ROCKET_MOVED);
    Root::sounds->addEnemy(type.engine);
}

void EnemyFighter::onGameOver() {
    isGameOver = true;
    parts.onGameOver();
    arrow.hideForGood();
    saveRow();
}

// A battle that is resumed starts from these rows.
void EnemyFighter::saveRow() const {
    // The health is saved as a share of the type's total, the form in which the constructor takes
    // it: 5 left of 20 is saved as 0.25, and 20 * 0.25 gives 5 again.
    global.ENEMIES_SAVED_DATA_ARR.at(options.id) = {.kind = options.kind,
                                                    .x = x,
                                                    .y = y,
                                                    .rotation = rotation,
                                                    .entryHealth = EnemyEntry::ALREADY_IN_PLAY,
                                                    .kHealth = healthLeft()};
}

} // namespace qv
