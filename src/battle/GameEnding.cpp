/*
 * Carries a battle from its deciding event to the next scene. A win that must wait for crates
 * enters through gameOver0, which calls gameOver when none are left; gameOver settles the result
 * once, and conclude times the camera, sound and hand-over. A nuclear explosion has a path of its
 * own and sets isGameOver itself. The flags isWon and starsAllBoosters carry the result to the
 * stars and to the choice of scene.
 */
#include "battle/Game.h"

#include "app/Global.h"
#include "app/Root.h"
#include "battle/Rewards.h"
#include "battle/Skip.h"
#include "battle/Victory.h"
#include "ordnance/WhiteGroundSplash.h"
#include "player/MC.h"
#include "world/Bg.h"

#include <algorithm>

namespace qv {
namespace {

// Seconds.
constexpr double CRATES_CHECK_DELAY = 0.6;
constexpr double VICTORY_DELAY = 0.6;
constexpr double MOVIE_FADE = 0.8;

} // namespace

void Game::gameOver0(BattleResult res) {
    gameOver0Res = res;
    setFiring(false);
    mc->isFireOff = true;
    // The win is settled, so hits on the ground during the wait must not turn it into a loss.
    stopWatchingGround();
    send(GAME_OVER0);

    // Each call's own result, should a later one have come in meanwhile.
    delayCall(CRATES_CHECK_DELAY, [this, res] {
        if (global.boostersNum > 0) {
            // A crate leaves play by being picked up or by going out of bounds, so both events
            // prompt a new look at the count.
            listen<&Game::endIfCratesAreIn>(*this, BOOSTER_PICKED);
            listen<&Game::endIfCratesAreIn>(*this, OUT_OF_BOUNDS);
        } else {
            endWithAllCrates(res);
        }
    });
}

void Game::endIfCratesAreIn() {
    // gameOver0Res is set by then, as gameOver0 stores it before these listeners exist.
    if (global.boostersNum <= 0)
        endWithAllCrates(*gameOver0Res);
}

void Game::endWithAllCrates(BattleResult res) {
    starsAllBoosters = true;
    gameOver(res, VICTORY_DELAY);
}

void Game::endAfterRelease() {
    // Does not wait for the crates: those still out cost the star for them, and the end follows
    // without delay.
    starsAllBoosters = global.boostersNum <= 0;
    gameOver(*gameOver0Res, 0);
}

void Game::stopWatchingGround() {
    stopListening(*this, NUCLEAR_EXPLODED);
    stopListening(*this, GROUND_REACHED);
    stopListening(*this, CRUISE_ROCKET_EXPLODED);
}

void Game::closeControls() {
    // A pending timer must not act on the controls after the end.
    delayCallTouchEndedIA.cancel();
    if (skip)
        skip->hide();
    backToLevelBtn->dispose();
}

void Game::gameOver(BattleResult res, double delayTime) {
    joystick->setVisible(false);
    stopWatchingGround();
    closeJoystick();
    closeControls();
    // The first result stands. If the aircraft is lost while a win waits for its crates, the later
    // call with the win stops here and neither records nor hands over again.
    if (std::exchange(isGameOver, true))
        return;

    isWon = res == BattleResult::EnemiesBeaten || res == BattleResult::ZeppelinBeaten;
    // Needs isWon, so it comes after the line that sets it.
    recordDefeatedEnemiesPrice(isWon);
    conclude(res, delayTime);
    send(GAME_OVER, res);
}

// Each result has its own camera move, its own time until the hand-over, and its own fade of the sound.
void Game::conclude(BattleResult res, double delayTime) {
    const auto fadeSound = [](double delay, double duration) {
        Root::sounds->stopGame(delay, duration, false);
    };
    switch (res) {
    case BattleResult::AircraftLost: // the aircraft reports its own fate
        delayCall(1.5, [this] { slideToLevels(); });
        fadeSound(0.1, 0.1);
        break;
    case BattleResult::EnemiesBeaten:
        concludeVictory(delayTime);
        reportOutcome();
        // The fade starts 0.6 seconds before the hand-over. A delay of 0.6 or less gives 0, so it
        // starts at once and is never negative.
        fadeSound(std::max(0.0, delayTime - 0.6), 1);
        break;
    case BattleResult::AirlinerLost:
        startEndPan();
        // The sound begins to fade at 2.2, half a second before the scene changes; the zeppelin's
        // case keeps the same gap with 2.8 and 3.3.
        delayCall(2.7, [this] { slideToLevels(); });
        reportOutcome();
        fadeSound(2.2, 1);
        break;
    case BattleResult::ZeppelinBeaten:
        startEndPan();
        delayCall(3.3, [this] { showVictory(); });
        reportOutcome();
        fadeSound(2.8, 1);
        break;
    case BattleResult::GroundLost:
        startEndPan();
        // Set before endOnGround runs, which chooses its sound by it.
        global.dayType = DayType::Burning;
        delayCall(1.2, [this] { endOnGround(); });
        reportOutcome();
        fadeSound(0.2, 1);
        break;
    case BattleResult::Skipped: // the button hands over
        fadeSound(0, 0.1);
        break;
    }
}

// The tutorial and the final day go without the overlay.
void Game::concludeVictory(double delayTime) {
    if (global.levelLim == 0 || plan.isFinalDay()) {
        // Income is otherwise recorded by showVictory, which this branch skips, so each win
        // records it once.
        recordIncome();
        delayCall(delayTime, [this] { slideToLevels(); });
    } else {
        delayCall(delayTime, [this] { showVictory(); });
    }
}

void Game::reportOutcome() const {
    // A loss is always put down to the ground here; an aircraft loss does not come this way.
    Root::instance().prepareProgressionData(isWon ? ProgressionStatus::Complete : ProgressionStatus::Fail,
                                            isWon ? FailReason::None : FailReason::GroundDestroyed,
                                            getTimeOnLevel());
}

// The flash rises from below while the view sinks into it.
void Game::onNuclearExploded() {
    const double hh = global.halfStageHeight;
    stopListening(*this, NUCLEAR_EXPLODED);
    onShake(1);
    // The last shake is the one just started; later requests are not heard.
    stopListening(*this, SHAKE);
    bg->scaleY = 1.2;
    // Any gameOver call from now on stops at its check, so this ending cannot be replaced. isWon
    // stays false, and the day is reported as failed.
    isGameOver = true;
    closeControls();

    const Ref<Node> nuclearWhiteGroundSplash = add<WhiteGroundSplash>();
    nuclearWhiteGroundSplash->blendMode = BlendMode::Add;
    nuclearWhiteGroundSplash->touchable = false;
    nuclearWhiteGroundSplash->y = 3 * hh;
    tween(*nuclearWhiteGroundSplash, 1.2, Ease::In).y(-hh);
    // The scene ends 200 px above its rest height, 0.1 seconds after the flash has arrived, and
    // only then is the day closed.
    tween(*this, 1.3, Ease::In).y(hh - 200).onComplete([this] {
        global.dayType = DayType::Nuclear;
        closeJoystick();
        send(GAME_OVER, BattleResult::Skipped);
        recordDefeatedEnemiesPrice(false);
        endOnGround();
    });
    if (plan.isFinalDay())
        delayCall(1.01, [this] { blendMode = BlendMode::Add; });

    Root::sounds->stopGame(0.6, 0.7, true);
    Root::sounds->playANESound(Effect::NuclearExplosion);
    reportOutcome();
}

// The white screen cuts straight to the map's picture of the aftermath.
void Game::endOnGround() {
    // Both ways here are defeats, so neither star flag is given.
    recordStars(false, false);
    Root::instance().showScene(SceneId::Days);
    if (!Root::sounds->hasFireSoundChannel())
        Root::sounds->playEventSound(global.dayType == DayType::Burning ? EventSound::Fire
                                                                        : EventSound::Nuclear);
}

void Game::showVictory() {
    recordIncome();
    recordStars(true, starsAllBoosters);
    victory = add<Victory>(plan.endsInFade(), [this] { slideToLevels(); });
    // After a pan the scene is no longer at rest, so the overlay is placed by the screen and not
    // at 0.
    victory->y = screenCentre().y;
}

void Game::slideToLevels() {
    // After the overlay this repeats what showVictory recorded, with the same values; wins without
    // it, and losses, record their stars only here.
    recordStars(isWon, starsAllBoosters);
    // A win in the tutorial, where levelLim is 0, goes to the map like a loss; later wins go to
    // the upgrades.
    const SceneId target = isWon && global.levelLim != 0 ? SceneId::Upgrade : SceneId::Days;
    if (isWon)
        global.advanceDay();

    // Still right after advanceDay, because the plan keeps the day it was built for.
    if (isWon && plan.isFinalDay())
        playFinalMovie();
    else if (plan.endsInFade())
        Root::instance().fadeTo(target);
    else
        Root::instance().slideTo(target, isWon ? SlideDirection::Left : SlideDirection::Right);
}

// Behind a black cover the movie takes the aircraft's place. It opens the map itself when it ends.
void Game::playFinalMovie() {
    closeJoystick();
    const Ref<Quad> blackCover = makeScreenCover(BLACK);
    blackCover->alpha = 0;
    blackCover->touchable = false;
    addChild(blackCover);
    // The swap happens at full black, where it cannot be seen.
    tween(*blackCover, MOVIE_FADE, Ease::InOut).alpha(1).onComplete([this] {
        mc->dispose();
        addChild(finMoviePart0);
    });
    // Waits out the first fade, so the cover darkens for 0.8 seconds, clears for another 0.8 and
    // is then removed. The lambda holds its own reference to the cover until that moment.
    tween(*blackCover, MOVIE_FADE, Ease::InOut).delay(MOVIE_FADE).alpha(0).onComplete([blackCover] {
        blackCover->dispose();
    });
}

void Game::showSkip() {
    skip = add<Skip>();
    skip->moveTo({global.halfStageWidth - 38.0, -global.halfStageHeight + 22.0});
}

} // namespace qv
