/*
 * Flies one rocket of a wave in two stages and hands the wave on from rocket to rocket. Beyond the
 * right edge it only slides left behind a warning arrow; once on screen it sends the launch event
 * for its successor, starts to weave and can be hit. It ends by leaving the screen or by a blast,
 * and the last rocket either brings a replacement or wins the battle. The running number sets the
 * side of the next start, the arrow's slot and the point the rocket steers for.
 */
#include "ordnance/CruiseRocket.h"

#include "app/Global.h"
#include "app/Root.h"
#include "display/Stage.h"
#include "world/BattleHost.h"
#include "world/Roll.h"

#include <algorithm>

namespace qv {
namespace {

constexpr double HEADING_LEFT = -1.570796;
constexpr double STEEPEST_CLIMB = -0.7854;
constexpr double ENTRY_SPEED = 2.5;        // px a frame
constexpr double ENTRY_MARGIN = 30;        // px beyond the right edge
constexpr double ESCAPE_MARGIN = 160;      // px beyond the other three
constexpr double REPLACEMENT_OFFSET = 150; // px from the centre line
constexpr double AUDIBLE_REACH = 70000;    // squared distance from the player
constexpr int ENGINE_STOP_FRAME = 12;      // of the blast

constexpr Point LOW_LEAD{0, 1000};
constexpr Point HIGH_LEAD{0, -100};
constexpr Point DIVE_LEAD{-400, 1000};

constexpr int LEVEL_FRAME = 45;
constexpr Weave::Handling HANDLING{
    .ramp = 0.01, .rotSpeedMAX = 0.01, .k0 = 0.15, .levelFrame = LEVEL_FRAME, .widestBand = 0.2};
constexpr Weave::Start STRAIGHT{.rotSign = 0, .frame = LEVEL_FRAME, .band = 0.1};

// The engine stands off the body, so its flame moves in as the rocket banks.
double jetStreamX(int frame) {
    constexpr double ENGINE_OFFSET = 9.5;
    // The table is built once and shared. Frame 45 is level and each frame is one degree of bank,
    // so the formula gives 9.5 there and about 6.7 at frame 0.
    static const RollTable table(
        2 * LEVEL_FRAME, [](int at) { return ENGINE_OFFSET * std::cos((at - LEVEL_FRAME) * PI / 180); },
        {{0, 6.8}, {22, 8.85}, {40, 9.5}, {48, 9.5}, {67, 8.8}, {89, 6.8}}, {.most = ENGINE_OFFSET});
    return table[frame];
}

bool isOdd(int number) {
    return number % 2 != 0;
}

} // namespace

CruiseRocket::CruiseRocket(int id)
    : Ordnance({.blast = {.shakeFrame = 4},
                .bulletGates = {.tip = 5000, .path = 1000},
                .rocketReach = 290,
                .flashScale = 1.1}),
      variant(VARIANTS.at(id)),
      body(hull->addCentred<MovieClip>({}, Root::assetsGame->textures("cruiseRocket_"))),
      jetStream(hull->add<MovieClip>(Root::assetsGame->textures("jetStreamBottom_"))),
      weave(HANDLING, STRAIGHT), arrow(*this, 0) {
    jetStream->pivotX = 2;
    jetStream->y = 31;
}

void CruiseRocket::init(const LaunchedData& launch) {
    restore();
    moveTo({global.halfStageWidth + variant.dX, launch.y});
    rotation = HEADING_LEFT;
    rocketCnt0 = rocketCnt = launch.number;
    isSecond = false;
    weave = Weave(HANDLING, STRAIGHT);
    showBank(LEVEL_FRAME);
    // Successive rockets alternate between two arrow slots.
    arrow = EdgeArrow(*this, rocketCnt % 2);

    startFrames<&CruiseRocket::onFrame>();
    subscribe<&CruiseRocket::onWorldMoved>(MC_MOVED);
    subscribe<&CruiseRocket::onGameOver>(GAME_OVER);
    subscribe<&CruiseRocket::onGameOver>(GAME_OVER0);
    // Goes with addEnemy below: silenceEngine reads this flag so that the engine is taken off just
    // once.
    isDeletedEnemy = false;
    Root::sounds->addEnemy(EngineKind::Jet);
}

void CruiseRocket::onFrame() {
    // At 2.5 px a frame variant 0 covers the 190 px to this line in 76 frames, which also sets the
    // interval between launches.
    if (!isSecond && x <= global.halfStageWidth + ENTRY_MARGIN)
        comeOnScreen();
    if (isSecond)
        fly();
    else
        enter();
    reportToSound();
}

// The approach is steady whatever the player does, so the rockets of a wave keep their spacing.
void CruiseRocket::enter() {
    x -= ENTRY_SPEED;
    const double edge = global.halfStageWidth;
    const double top = -global.halfStageHeight + global.longScreenArrowDY;
    // The arrow sits where the line from the player to the rocket crosses the right edge: with the
    // edge at 300, a rocket at (400, 100) is shown at height 75. The rocket is still beyond the
    // edge here, so x is not zero.
    arrow.show({edge, std::max(y * edge / x, top)}, HEADING_LEFT);
}

void CruiseRocket::comeOnScreen() {
    isSecond = true;
    if (!isLast() && !isGameOver)
        launchNext(variant.dY);
    // This reads the count after launchNext has raised it: rocket 3 holds 4 by now and aims high,
    // rocket 4 holds 5 and aims low. A last rocket launches nothing here and goes by its own
    // number.
    lead = isOdd(rocketCnt) ? LOW_LEAD : HIGH_LEAD;
    arrow.hide();
    jetStream->play();
    // Until this point neither bullets nor rockets can hit it.
    watchForBullets();
    watchForRockets();
}

// Rockets start above and below the centre line in turn.
void CruiseRocket::launchNext(double offset) {
    // The side is worked out before the count goes up: rocket 3 sends number 4 from below the
    // centre line.
    const double startY = isOdd(rocketCnt) ? offset : -offset;
    send(LAUNCHED, {.y = startY, .number = ++rocketCnt});
}

void CruiseRocket::fly() {
    // Diving is faster than climbing: about 5.4 px a frame at the steepest climb, 5.8 when level
    // and 6.6 straight down.
    speed = 5 + 0.5 * std::abs(rotation);
    rotation += weave.turn();
    limitClimb();
    showBank(weave.bank());
    advance();
    // Steering comes last, so it works from the position just reached and prepares the next
    // frame's turn.
    weave.steer(rotation, lead - position(), random01());
}

// A rocket that tries to climb too steeply gives up and makes for the ground.
void CruiseRocket::limitClimb() {
    // Heading 0 is straight up and -1.57 is left, so the headings between -0.7854 and 0 are the
    // ones too steep.
    if (rotation <= STEEPEST_CLIMB || rotation >= 0)
        return;
    lead = DIVE_LEAD;
    rotation = STEEPEST_CLIMB;
}

void CruiseRocket::showBank(int frame) {
    body->setFrame(frame);
    jetStream->x = jetStreamX(frame);
}

void CruiseRocket::advance() {
    const Heading heading(rotation);
    moveBy(heading.ahead(speed));
    airframe.placeBody(position(), heading, 27, 23);
    airframe.placeWing(position(), heading, -17, -3, 12);
}

void CruiseRocket::reportToSound() const {
    // The limit is about 265 px; a rocket farther away leaves the volume as it is.
    if (const double distance = position().lengthSquared(); distance < AUDIBLE_REACH)
        Root::sounds->setEnemyJetFighterEngineVolume(distance);
}

void CruiseRocket::onWorldMoved(Point shift) {
    const double hh = global.halfStageHeight;
    if (!isSecond) {
        // Sideways movement is ignored at this stage, so the player cannot hurry or delay the
        // wave. The clamp keeps the rocket's entry within the height of the screen.
        y = std::clamp(y + shift.y, -hh, hh);
        return;
    }
    moveBy(shift);
    if (x < -global.halfStageWidth - ESCAPE_MARGIN || std::abs(y) > hh + ESCAPE_MARGIN)
        escape();
}

// The wave cannot be sat out: a last rocket that gets away is followed by another.
void CruiseRocket::escape() {
    send(CRUISE_ROCKET_EXPLODED);
    // The replacement's number is above the maximum, and isLast accepts that too, so it can win
    // the battle or be replaced in its turn.
    if (isLast())
        launchNext(REPLACEMENT_OFFSET);
    removeFromParent();
}

void CruiseRocket::onGameOver() {
    isGameOver = true;
    arrow.hideForGood();
}

void CruiseRocket::onHit(const Hit& hit) {
    showFlash(hit.point);
    ++global.defeatedEnemiesCnt;
    // The battle is decided at the hit, before the blast has played.
    if (isLast())
        battleOf(*this)->gameOver0(BattleResult::EnemiesBeaten);
    stopAllFrames();
    startFrames<&CruiseRocket::blowUp>();
}

void CruiseRocket::blowUp() {
    moveBy(Heading(rotation).ahead(speed));
    blast.jitter();
    const int frame = playBlast();
    if (frame == ENGINE_STOP_FRAME) {
        silenceEngine();
    } else if (frame == blast.burstFrame()) {
        speed = 0;
        jetStream->pause();
        if (isLast())
            dropCrates();
    }
}

void CruiseRocket::dropCrates() {
    Root::sounds->playANESound(Effect::ParachuteOpen);
    for (int i = 0; i < Root::BOOSTERS_NUM_AND_PRICE_ARR.at(global.level).count; ++i)
        send(BOOSTER_DROPPED, {.point = position(), .money = global.boosterPrice, .sign = isOdd(i) ? -1 : 1});
}

void CruiseRocket::silenceEngine() {
    if (!std::exchange(isDeletedEnemy, true))
        Root::sounds->deleteEnemy(EngineKind::Jet);
}

void CruiseRocket::onRemovedFromStage() {
    jetStream->pause();
    // This covers rockets that leave without a blast; after one, the call does nothing. The base
    // call frees the node for reuse, so it comes last.
    silenceEngine();
    Ordnance::onRemovedFromStage();
}

} // namespace qv
