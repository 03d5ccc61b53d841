/*
 * Flies the heavy bomber in two versions, told apart by whether a nuclear bomb node exists.
 * Without one it drops bombs as the other group bombers do; with one, a frame timer alternates
 * between release and reload. The same node hangs under the hull throughout: a release hides it
 * and sends its pose, and a reload sets it up again.
 */
#include "enemies/large/EnemyBomber2.h"

#include "display/Stage.h"
#include "enemies/large/LargeModels.h"

namespace qv {
namespace {

constexpr double NUCLEAR_BOMB_Y = -5;
constexpr double NUCLEAR_BOMB_DROP = 26; // below the long axis

struct FrameRange {
    int least;
    int spread;

    // FIRST_RELEASE runs from 200 up to 500 frames; a draw of 0.5 gives 350.
    int draw() const { return whole(least + spread * random01()); }
};

constexpr FrameRange FIRST_RELEASE{.least = 200, .spread = 300};
constexpr FrameRange NEXT_RELEASE{.least = 250, .spread = 200};
constexpr FrameRange RELOAD{.least = 50, .spread = 100};

} // namespace

EnemyBomber2::EnemyBomber2(int id, bool isNuclear, double kHealth, int MCMachineGunCount)
    : EnemyBomber2({.id = id,
                    .model = isNuclear ? largeModels::NUCLEAR_BOMBER : largeModels::HEAVY_BOMBER,
                    .hull = PodHull::heavyBomber(),
                    .bounds = {.distFromBounds = 120},
                    .kHealth = kHealth,
                    .MCMachineGunCount = MCMachineGunCount}) {
    if (!isNuclear)
        return;
    nuclearBomb = make<NuclearBomb0>();
    nuclearBomb->y = NUCLEAR_BOMB_Y;
    hull->hang(nuclearBomb);
    nuclearBomb->init();
    swingNuclearBomb();
    nuclearCntLim = FIRST_RELEASE.draw();
}

// The public constructor delegates here so that the hull made in its setup can also be kept as a
// PodHull. The cast is unchecked, so the setup must hold one.
EnemyBomber2::EnemyBomber2(const Setup& setup)
    : GroupBomber(setup, EnemyKind::HeavyBomber, {.bombStart = {10, -24}, .shortestGap = 25}),
      hull(std::static_pointer_cast<PodHull>(setup.hull)) {}

void EnemyBomber2::fly() {
    aircraft.advance();
    aircraft.steerToLead();
    aircraft.trailSmokeIfDamaged();
    reportEdgeArrow();
    aircraft.hideRingFlash();
    if (nuclearBomb) {
        swingNuclearBomb();
        runNuclearTimer();
    } else {
        runBombs();
    }
    aircraft.reportEngines();
}

// A nuclear bomber always has one more in the bay, even just after a release.
void EnemyBomber2::giveUpPayload() {
    if (nuclearBomb)
        dropNuclearBomb();
    else
        GroupBomber::giveUpPayload();
}

// The squared cosine keeps the offset between 0 and 26, whichever way the hull rolls: 26 at no
// roll, 6.5 at 60 degrees, 0 at a quarter turn.
void EnemyBomber2::swingNuclearBomb() {
    nuclearBomb->x = NUCLEAR_BOMB_DROP * square(std::cos(hull->roll()));
    nuclearBomb->setWingsFr(hull->frame());
}

// A reload takes at most 150 frames and a release at least 250, so the bomb is always out before
// it drops. The first bomb hangs from the start: its reload limit of 0 never matches, as the count
// is raised before the test.
void EnemyBomber2::runNuclearTimer() {
    ++nuclearCnt;
    if (nuclearCnt == nuclearCntLim0) {
        nuclearBomb->init();
    } else if (nuclearCnt == nuclearCntLim) {
        nuclearCnt = 0;
        nuclearCntLim = NEXT_RELEASE.draw();
        nuclearCntLim0 = RELOAD.draw();
        dropNuclearBomb();
    }
}

void EnemyBomber2::dropNuclearBomb() {
    nuclearBomb->visible = false;
    send(NUCLEAR_BOMB_DROPPED, {.point = aircraft.toScene(nuclearBomb->position()),
                                .velocity = aircraft.velocity(),
                                .rotation = rotation,
                                .wingsFrame = nuclearBomb->getWingsCurrentFrame()});
}

} // namespace qv
