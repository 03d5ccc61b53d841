/*
 * Builds the launch site from layers, far to near, and plays the launch as a script driven by one
 * frame counter. start() sets launch() running, which lights the smoke, shakes the page, sends the
 * rocket up, lets the landscape sink and at last asks the page for the flight scene. The rocket
 * climbs by its own frame handler, while the page's clouds are shaken and moved from here.
 */
#include "menus/finalday/Fau2Level.h"

#include "app/Global.h"
#include "app/Root.h"
#include "display/Stage.h"
#include "menus/common/Scenery.h"
#include "menus/finalday/Fau2LevelSmokes.h"
#include "menus/map/Day.h"

namespace qv {

namespace {

// The script, in frames.
constexpr int IGNITION = 70;
constexpr int FIRST_SHAKE = 77;
constexpr int SHAKE_PERIOD = 3;
constexpr int LIFT_OFF = 190;
constexpr int SHAKE_DIES_DOWN = 251;
constexpr int VIEW_FOLLOWS = 281;
constexpr int TO_FLIGHT = 410;

struct Layout {
    Point hazyHill;
    Point farRidge;
    Point nearTower;
    double rocketX = 0;
};

constexpr Layout WIDE{.hazyHill{-275, 26}, .farRidge{-260, 125}, .nearTower{120, -40}, .rocketX = -79};
constexpr Layout NARROW{.hazyHill{-275, 39}, .farRidge{-298, 132}, .nearTower{77, -33}, .rocketX = -64};

// The shake moves the whole node by at most 2 px to either side, half of shakeK's 4, so this
// margin is ample.
constexpr double SHAKE_OVERHANG = 8; // px

// A hillside that runs from its parent's origin to the right (1) or the left (-1).
struct Slope {
    double length = 0;
    double depth = 0;
    double rotation = 0;
    double side = 1;
    Color color = BLACK;
};

Ref<Node> addHillside(Node& parent, const Slope& slope) {
    Ref<Node> hillside = parent.add<Node>();
    hillside->rotation = slope.rotation;
    hillside->scaleX = slope.side;
    return hillside;
}

void addSlopeBody(Node& parent, const Slope& slope) {
    addBlock(*addHillside(parent, slope), {0, 0, slope.length, slope.depth}, slope.color);
}

// A soft strip along the top, which hides the steps of the slanted edge.
void addSlopeEdge(Node& parent, const Slope& slope) {
    // With the pivot 1 px down and a scale of 3, the strip's top lies 3 px above the slope's line.
    const Ref<Node> edge =
        addPicture(*addHillside(parent, slope), {}, "fau2LevelWhiteQuadBorder_x1", slope.color);
    edge->pivotY = 1;
    edge->setScale(3);
}

constexpr Slope FAR_RIDGE{.length = 450, .depth = 200, .rotation = -0.0349056, .color = DISTANT_RED};
constexpr Slope PAD_RIGHT{.length = 400, .depth = 550, .rotation = -0.1221695};
constexpr Slope PAD_LEFT{.length = 400, .depth = 550, .rotation = -0.2966972, .side = -1};

} // namespace

// shake() needs this resting height again, because it places the node afresh each time.
Fau2Level::Fau2Level(Day& host) : page(host), restY(global.screenRatio == ScreenRatio::Long ? -50 : -80) {
    touchable = false;
    y = restY;
    // Long screens share the narrow layout and differ only in restY.
    const Layout& layout = global.screenRatio == ScreenRatio::Wide ? WIDE : NARROW;

    layer0 = addBlock(*this, {layout.hazyHill.x, layout.hazyHill.y, 550, 300});
    layer0->rotation = 0.2094;
    layer0->alpha = 0.25;
    layer1 = addBand(*this, 33, 333, CLEAR, SOLID_BLACK, SHAKE_OVERHANG);
    addFarRidge(layout.farRidge);
    addNearTower(layout.nearTower);
    fau2Rocket = add<Fau2LevelRocket>();
    fau2Rocket->moveTo({layout.rocketX, 77});
    addPad({layout.rocketX - 15, 142});
    // Added last, so that the smoke is drawn over both the rocket and the pad.
    smokes = addLayer(*this, {layout.rocketX, 150});
}

void Fau2Level::addFarRidge(Point origin) {
    layer2 = addLayer(*this, origin);
    addSlopeBody(*layer2, FAR_RIDGE);
    addBlock(*layer2, {384, -92, 60, 90}, DISTANT_RED);
    addSlopeEdge(*layer2, FAR_RIDGE);
    addPicture(*layer2, {354, -92}, "fau2LevelTower0_x3");
    addPicture(*layer2, {304, -60}, "fau2LevelFarSilhouette_x3");
    addPicture(*layer2, {335, -37}, "fau2LevelFarSilhouette_x3")->setScale(0.7);
}

// The block beside the tower is its hall.
void Fau2Level::addNearTower(Point origin) {
    layer3 = addLayer(*this, origin);
    addPicture(*layer3, {}, "fau2LevelTower1_x3");
    addBlock(*layer3, {61, 0, 75, 155});
}

// The pad's hill hides the foot of the holder.
void Fau2Level::addPad(Point origin) {
    layer4 = addLayer(*this, origin);
    addSlopeEdge(*layer4, PAD_RIGHT);
    addSlopeEdge(*layer4, PAD_LEFT);
    addPicture(*layer4, {-35, -9}, "fau2LevelBlackTriangle_x3");
    addPicture(*layer4, {25, -128}, "fau2LevelRocketHolder_x3");
    addSlopeBody(*layer4, PAD_LEFT);
    addSlopeBody(*layer4, PAD_RIGHT);
}

void Fau2Level::start() {
    startFrames<&Fau2Level::launch>();
}

void Fau2Level::launch() {
    // The counter starts at 55, so ignition at 70 comes on the 15th frame after start(). It grows
    // by one a frame, so each test for equality holds just once.
    ++frCnt;
    if (frCnt == IGNITION)
        ignite();
    // Shakes on frames 77, 80, 83 and so on, until the scene changes.
    if (frCnt >= FIRST_SHAKE && (frCnt - FIRST_SHAKE) % SHAKE_PERIOD == 0)
        shake();
    if (frCnt == LIFT_OFF)
        fau2Rocket->start();
    // By frame 410 the range has shrunk from 4 px to about 0.16 px.
    if (frCnt >= SHAKE_DIES_DOWN)
        shakeK *= 0.98;
    // This cue must stay later than IGNITION, since sinkLandscape() uses the two smoke jets that
    // ignite() creates.
    if (frCnt >= VIEW_FOLLOWS)
        sinkLandscape();
    if (frCnt == TO_FLIGHT)
        page.toFau2Flight();
}

void Fau2Level::ignite() {
    smokeLeft = smokes->add<Fau2LevelSmokes>(-1.57075);
    smokeRight = smokes->add<Fau2LevelSmokes>(1.4485);
    smokeRight->x = 16;
    Root::sounds->playEventSound(EventSound::Fau2Start);
}

void Fau2Level::shake() {
    const Point offset = Point{random01() - 0.5, random01() - 0.5} * shakeK;
    // Set from the resting place and not added to the last position, so the offsets never pile up.
    // The clouds belong to the page, so they are handed the same offset.
    moveTo(offset + Point{0, restY});
    page.shakeClouds(offset);
}

// The nearer tower sinks faster than the ridge and the haze, which gives depth. The rocket is left
// out, as it climbs by itself.
void Fau2Level::sinkLandscape() {
    layer0->y += incY;
    layer1->y += incY;
    layer2->y += 1.1 * incY;
    layer3->y += 1.3 * incY;
    layer4->y += 1.2 * incY;
    smokes->y += 1.2 * incY;
    // The jets point left and right, and these opposite turns swing both of them downwards as the
    // view rises.
    smokeLeft->rotation -= 0.01 * incY;
    smokeRight->rotation += 0.004 * incY;
    page.moveClouds(0.2 * incY);
    // Compound growth: from 0.1 px a frame at frame 281 to about 2.5 px at frame 410.
    incY *= 1.025;
}

} // namespace qv
