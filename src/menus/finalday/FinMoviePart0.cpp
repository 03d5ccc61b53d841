/*
 * Plays the ending as a script that starts when the node joins the stage. play() speeds the dive
 * up, later slows it, and sends the movement as MC_MOVED, while takeCue() sets off the aircraft,
 * the clearing of the clouds, the pigeons and the closing fade. The towers heed MC_LANDING
 * instead, so the dive itself does not move them. The node must be within the battle by the time
 * the clouds are cued, because it looks the battle up from its own place in the tree.
 */
#include "menus/finalday/FinMoviePart0.h"

#include "app/Global.h"
#include "menus/common/GameImage.h"
#include "menus/common/Scenery.h"
#include "world/BattleHost.h"
#include "world/Bg.h"

namespace qv {

namespace {

// The script, in frames.
constexpr int DIVE_SLOWS = 221;
constexpr int AIRCRAFT_ENTERS = 230;
constexpr int SKY_CLEARS = 240;
constexpr int PIGEONS_TAKE_OFF = 325;
constexpr int FADE_OUT = 380;

constexpr double FADE_TIME = 0.8;      // seconds
constexpr double TOP_DIVE_SPEED = 60;  // px a frame
// Its length is 1 to within rounding, so speed is in px a frame. The world rushing upwards reads
// as a dive.
constexpr Point UPRUSH{0.17, -0.9854}; // the way the world goes in the dive

constexpr Rect TOWER_SHAFT{-72, 234, 144, 300};
constexpr double TOWER_SEAM = 0.1; // px by which its halves overlap
constexpr Point FIRST_PERCH{40, 238};
// The ten perches run from x = 40 to x = 58, all within the shaft's 144 px.
constexpr Point PERCH_STEP{2, 0};

// Headings fan out evenly, while speeds, sizes and wing-beats are mixed so that the flock does not
// look regular.
constexpr Pigeon::Flight PIGEONS[] = {
    {.heading = 0.1, .firstFrame = 0, .speed = 1.8, .scale = 1},
    {.heading = 0.2, .firstFrame = 10, .speed = 1.2, .scale = 0.9},
    {.heading = 0.3, .firstFrame = 5, .speed = 1.6, .scale = 1},
    {.heading = 0.4, .firstFrame = 15, .speed = 1, .scale = 0.9},
    {.heading = 0.5, .firstFrame = 2, .speed = 2, .scale = 0.9},
    {.heading = 0.6, .firstFrame = 12, .speed = 1.5, .scale = 1},
    {.heading = 0.7, .firstFrame = 4, .speed = 1.3, .scale = 0.9},
    {.heading = 0.8, .firstFrame = 14, .speed = 1.8, .scale = 1},
    {.heading = 0.9, .firstFrame = 6, .speed = 1.1, .scale = 0.9},
    {.heading = 1.0, .firstFrame = 16, .speed = 2, .scale = 1},
};

} // namespace

FinMoviePart0::FinMoviePart0() {
    touchable = false;
    // Children are drawn in the order they are added: dusk, far tower, aircraft, near tower. The
    // aircraft thus passes between the towers.
    layer0 = addBand(*this, 51, global.halfStageHeight + 1, CLEAR, SOLID_BLACK);
    layer0->alpha = 0;
    addFarTower();
    mcLanding = add<MCLanding>();
    mcLanding->moveTo({-125, 420});
    addNearTower();
}

void FinMoviePart0::addFarTower() {
    layer1 = addLayer(*this, {65, 450});
    layer1->setScale(0.83);
    addBlock(*layer1, TOWER_SHAFT, DISTANT_RED);
    addBothHalves(*layer1, "finMovieTowerPart0_x3", DISTANT_RED, TOWER_SEAM);
}

// The shaft hides the pigeons until they fly.
void FinMoviePart0::addNearTower() {
    layer2 = addLayer(*this, {110, 480});
    addBothHalves(*layer2, "finMovieTowerPart0_x3", BLACK, TOWER_SEAM);
    layer2->add<GameImage>("finMovieTowerPart1_x3")->moveTo({54.5, 203});
    Point perch = FIRST_PERCH;
    for (const Pigeon::Flight& flight : PIGEONS) {
        pigeonsArr.push_back(layer2->add<Pigeon>(perch, flight));
        perch = perch + PERCH_STEP;
    }
    addBlock(*layer2, TOWER_SHAFT);
}

void FinMoviePart0::onAddedToStage() {
    startFrames<&FinMoviePart0::play>();
    subscribe<&FinMoviePart0::passTowers>(MC_LANDING);
    Root::sounds->playEventSound(EventSound::FinMovie);
}

void FinMoviePart0::play() {
    // From 0.5 the speed grows by 6% a frame and stops growing at about 63, the first value not
    // below 60. It holds there until frame 221, then loses 5% a frame.
    if (frCnt >= DIVE_SLOWS)
        speed *= 0.95;
    else if (speed < TOP_DIVE_SPEED)
        speed *= 1.06;
    // Cues are read before the counter moves on. As it grows by one a frame, each case runs once,
    // which matters for the cloud toggle.
    takeCue();
    if (frCnt > AIRCRAFT_ENTERS)
        approach(layer0->alpha, 1, 0.005);
    send(MC_MOVED, UPRUSH * speed);
    ++frCnt;
}

void FinMoviePart0::takeCue() {
    switch (frCnt) {
    case AIRCRAFT_ENTERS: mcLanding->init(); break;
    case SKY_CLEARS: battleOf(*this)->toggleIsEndOfCloudsShuffle(); break;
    case PIGEONS_TAKE_OFF: std::ranges::for_each(pigeonsArr, &Pigeon::init); break;
    case FADE_OUT: fadeToFinale(); break;
    default: break;
    }
}

void FinMoviePart0::fadeToFinale() {
    const Ref<Node> blackCover = makeScreenCover(BLACK);
    blackCover->alpha = 0;
    addChild(blackCover);
    tween(*blackCover, FADE_TIME, Ease::In).alpha(1).onComplete([] {
        Root::instance().showScene(SceneId::Days);
    });
}

void FinMoviePart0::passTowers(const MCMovedData& shift) {
    // The near tower moves more than the far one to give depth: 10 px of sideways shift moves them
    // 15 px and 12.1 px.
    layer1->moveBy({1.21 * shift.x, 1.23 * shift.y});
    layer2->moveBy(shift * 1.5);
}

} // namespace qv
