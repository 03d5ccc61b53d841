/*
 * Plays the finale as two frame handlers, one after the other: arrive lands the old aircraft and
 * walks the pilot to the jet, then beginTakeOff resets frCnt and speed and hands over to takeOff.
 * Both phases compare frCnt with the constants below to decide what moves. The sense of travel
 * comes from speed, which slides the bridge, the text and the waiting jet to the left. Within a
 * frame, speed and the deck's height must be settled before scrollBridge reads them.
 */
#include "menus/finale/TheEnd.h"

#include "app/Global.h"
#include "display/Approach.h"
#include "menus/common/MenuImage.h"
#include "menus/common/Scenery.h"
#include "menus/finale/Bridge.h"
#include "menus/map/Day.h"
#include "menus/map/LevelCloud.h"

namespace qv {

namespace {

// Both ends count, so GLIDE lasts 152 frames.
struct Frames {
    int first = 0;
    int last = 0;

    constexpr bool include(int frame) const { return first <= frame && frame <= last; }
};

// The script of the arrival.
constexpr Frames GLIDE{0, 151};
constexpr Frames ROLL_OUT{152, 419};
// Overlaps the roll-out. From 2.5, a factor of 0.98 takes speed below 0.1 on the 160th braking
// frame, so the view halts at frame 370, before the canopy opens.
constexpr Frames BRAKING{211, 419};
constexpr Frames PROPELLER_RUNS_DOWN{341, 376};
constexpr Frames CANOPY_OPENS{381, 439};
constexpr int PILOT_ALIGHTS = 450;
constexpr Frames VIEW_FOLLOWS_PILOT{451, 739};
constexpr Frames VIEW_COMES_TO_REST{741, 899};
constexpr int PILOT_BOARDS = 840;
constexpr int ENGINE_LIGHTS = 900;

// The script of the take-off.
constexpr int NOSE_LIFTS = 220;
constexpr int JET_LIFTS = 235;
constexpr int WHEELS_RETRACT = 245;

// Px a frame.
constexpr double CLOUD_DRIFT = -0.2;
constexpr double WALKING_SPEED = 0.3;
constexpr double TAKE_OFF_SPEED = 4.5;

constexpr double PILOT_FPS = 40;
constexpr double LOW_DECK_Y = 132;
constexpr double DECK_Y = 47;      // once the view has come down to it
constexpr double TEXT_HEIGHT = 52; // above the deck
constexpr double TEXT_PARALLAX = 0.8;
constexpr double WALK_PARALLAX = 1.11; // of the bridge's near side
constexpr double HAZE_Y = 51;

// Multiplying alone would creep on without reaching zero, so a result below standstill becomes 0.
double braked(double speed, double factor, double standstill) {
    return speed * factor < standstill ? 0 : speed * factor;
}

} // namespace

TheEnd::TheEnd(Day& host) : page(host) {
    touchable = false;
    y = global.screenRatio == ScreenRatio::Long ? -10 : -30;
    addSky();
    addSun();

    text = addPicture(*this, {285, LOW_DECK_Y - TEXT_HEIGHT}, "upgradeTheEnd_x3");
    mc = add<MCOld>();
    mc->moveTo({-75, 40});
    mc->rotation = 0.1;
    pilot = addCentred<MovieClip>({0, 42}, Root::assetsLevels->textures("pilot_"), PILOT_FPS);
    pilot->visible = false;
    bridgeLine = addPicture(*this, {-250, LOW_DECK_Y - 1}, "upgradeBridgePart1_x3");
    bridgeLine->scaleX = 50;
    bridge = add<Bridge>();
    bridge->moveTo({-230, LOW_DECK_Y});
    mcNew = add<MCNew>();
    // The start at 723 is matched to the script: the landing scrolls the jet about 645 px left and
    // the walk about 86 more, which leaves it near x = -8, beside the pilot at 0. Changing a speed
    // or a span of frames shifts that meeting point.
    mcNew->moveTo({723, LOW_DECK_Y});

    startFrames<&TheEnd::arrive>();
}

void TheEnd::addSky() {
    const SkyColors& colors = Tables::colorsOf(Tables::LEVELS_COLOR_ID_ARR[LAST_PAGE]);
    const double halfHeight = global.halfStageHeight;
    addBand(*this, -halfHeight, 0, SOLID_BLACK, {colors.top});
    addBand(*this, 0, halfHeight + 1, {colors.top}, {colors.bottom});
    // The node itself sits 10 or 30 px higher than its parent's origin, so the sky continues below
    // halfHeight, and the haze ends at halfHeight + 1 - y to make up for the shift.
    addBand(*this, halfHeight, 2 * halfHeight, {colors.bottom}, {colors.bottom});
    // Twice, for a haze that thickens quickly.
    addBand(*this, HAZE_Y, halfHeight + 1 - y, CLEAR, SOLID_BLACK);
    addBand(*this, HAZE_Y, halfHeight + 1 - y, CLEAR, SOLID_BLACK);
    addLevelClouds(*this, colors.clouds, CLOUD_DRIFT);
}

void TheEnd::addSun() {
    sun = add<Node>();
    sun->y = -global.halfStageHeight + (global.screenRatio == ScreenRatio::Long ? 165 : 155);
    sun->setScale(1.7);
    sun->alpha = 0.4;
    sun->addCentred<MenuImage>({}, "upgradeSunPart0_x3")->setScale(3);
    sun->addCentred<MenuImage>({}, "upgradeSunPart1_x3");
}

void TheEnd::arrive() {
    // Returns before the increment below, so takeOff begins at the frame 0 that beginTakeOff sets.
    if (frCnt == ENGINE_LIGHTS) {
        beginTakeOff();
        return;
    }
    takeCue();
    if (GLIDE.include(frCnt))
        glideIn();
    if (ROLL_OUT.include(frCnt))
        rollOut();
    if (VIEW_FOLLOWS_PILOT.include(frCnt))
        followPilot();
    if (VIEW_COMES_TO_REST.include(frCnt))
        comeToRest();
    if (BRAKING.include(frCnt))
        speed = braked(speed, 0.98, 0.1);
    if (PROPELLER_RUNS_DOWN.include(frCnt))
        mc->runPropellerDown(frCnt - PROPELLER_RUNS_DOWN.first);
    if (CANOPY_OPENS.include(frCnt))
        mc->slideCanopyBack();
    scrollWithArrival();
    ++frCnt;
}

void TheEnd::takeCue() {
    switch (frCnt) {
    // The cloud offsets cancel out over the landing: 17 here, -15.2 during the glide and about
    // -1.8 during the roll-out.
    case GLIDE.first: page.moveClouds(17); break;
    case PILOT_ALIGHTS:
        pilot->visible = true;
        pilot->play();
        break;
    // The view has stood still since frame 788 by now. Nothing after this cue uses the pilot.
    case PILOT_BOARDS:
        mcNew->init(MCNew::Step::CloseCanopy);
        pilot->dispose();
        break;
    default: break;
    }
}

// The bridge rises from 132 to 56 while the aircraft sinks from 40 to about 52.2. That is close to
// the 3 px above the deck where rollOut pins it, so the handover shows no jump.
void TheEnd::glideIn() {
    approach(mc->rotation, 0, 0.01);
    mc->moveBy({0.5, incMCY});
    incMCY += 0.001;
    bridge->y -= 0.5;
    page.moveClouds(-0.1);
    approach(sun->alpha, 1, 0.1);
    approachScale(*sun, 1, 0.1);
}

void TheEnd::rollOut() {
    const double oldBridgeY = bridge->y;
    approach(bridge->y, DECK_Y, 0.05);
    page.moveClouds(0.2 * (bridge->y - oldBridgeY));
    mc->y = bridge->y - 3;
    approach(mc->x, 8, 0.05);
    mc->settleOnTailWheel(frCnt - ROLL_OUT.first);
}

void TheEnd::followPilot() {
    // Reaches walking pace after 60 frames. The parked aircraft shifts left with the deck while
    // the pilot's own x stays fixed.
    speed = std::min(speed + 0.005, WALKING_SPEED);
    mc->x -= speed;
}

void TheEnd::comeToRest() {
    speed = braked(speed, 0.97, 0.07);
    mc->x -= speed;
}

void TheEnd::scrollWithArrival() {
    mcNew->moveTo({mcNew->x - speed, bridge->y - 0.7});
    scrollBridge(frCnt >= VIEW_FOLLOWS_PILOT.first ? WALK_PARALLAX : 1);
}

void TheEnd::beginTakeOff() {
    frCnt = 0;
    // takeOff multiplies speed, and the arrival leaves it at 0, from which it could never grow.
    speed = 0.1;
    mcNew->init(MCNew::Step::LightEngine);
    stopFrames<&TheEnd::arrive>();
    startFrames<&TheEnd::takeOff>();
}

void TheEnd::takeOff() {
    // Full speed comes at frame 192, ahead of NOSE_LIFTS.
    speed = std::min(speed * 1.02, TAKE_OFF_SPEED);
    bridge->y += 0.5 * mcNewYSpeed;
    scrollBridge(1);
    // The bridge drops by 0.5 and the jet climbs by 1.5 times mcNewYSpeed, so they part at twice
    // that rate. It stays 0 through frame 235.
    mcNew->moveBy({0.2 * speed, -1.5 * mcNewYSpeed});
    mc->x -= speed;
    if (frCnt > NOSE_LIFTS) {
        mcNewRotSpeed *= 1.03;
        mcNew->rotation -= mcNewRotSpeed;
    }
    if (frCnt > JET_LIFTS)
        mcNewYSpeed += 2.5 * mcNewRotSpeed;
    // The equality sends the event once; the nose starts to turn on the next frame.
    if (frCnt == NOSE_LIFTS)
        send(FINALE_OVER);
    if (frCnt == WHEELS_RETRACT)
        mcNew->init(MCNew::Step::RetractWheels);
    ++frCnt;
}

void TheEnd::scrollBridge(double factor) {
    bridge->x -= speed * factor;
    // The line follows the deck in height but not in x, since it is stretched to 50 times its
    // width.
    bridgeLine->y = bridge->y - 1;
    text->moveTo({text->x - TEXT_PARALLAX * speed, bridge->y - TEXT_HEIGHT});
}

} // namespace qv
