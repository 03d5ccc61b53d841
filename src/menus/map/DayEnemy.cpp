/*
 * Assembles a distant aircraft from a contrail, a silhouette and, for some kinds, an extra part,
 * then lengthens the contrail frame by frame. Position, size and direction are fixed first,
 * because the contrail's starting width depends on where the aircraft stands.
 */
#include "menus/map/DayEnemy.h"

#include "app/Global.h"
#include "menus/common/MenuImage.h"

#include <algorithm>

namespace qv {

namespace {

struct BodyTraceEntry {
    std::string_view texture; // of the silhouette
    Point tail;               // where the contrail begins
};

// By kind.
constexpr std::array<BodyTraceEntry, 11> BODY_TRACE_ARR{{
    {.texture = "levelFighter0_x3", .tail = {-12, 0}},
    {.texture = "levelFighter1_x3", .tail = {-12.4, 0}},
    {.texture = "levelFighter2_x3", .tail = {-13.2, 1.9}},
    {.texture = "levelFighter3_x3", .tail = {-12.8, 1.2}},
    {.texture = "levelFighter4_x3", .tail = {-13.2, 2.3}},
    {.texture = "levelFighter5_x3", .tail = {-14.75, 1.3}},
    {.texture = "levelFighter6_x3", .tail = {-15, 0}},
    {.texture = "levelFighter7_x3", .tail = {-12.75, 0.9}},
    {.texture = "levelBomber0_x3", .tail = {-23.55, 2}},
    {.texture = "levelBomber1_x3", .tail = {-35.8, 7}},
    {.texture = "levelBomber2_x3", .tail = {-50.75, 7.95}},
}};

constexpr double FULL_SCALE = 0.5;
constexpr int FIRST_DAY_WITHOUT_FIXED_WHEEL = 40;
constexpr Point WHEEL_AT{6.7, 5.1};
constexpr Point NUCLEAR_BOMB_AT{6, 17};

constexpr Point TRACE_PIVOT{133, 1.33};
constexpr double TRACE_GROWTH = 0.4; // px a frame
constexpr double TRACE_MAX_STRETCH = 2.5;

// The further an aircraft has come across the screen, the longer its contrail.
double startTraceWidth(double xAhead) {
    // At the centre this gives 180 * 180 * 0.0015 = 48.6, and 60 px ahead 86.4. At 90 px behind,
    // the formula yields 12.15 and the floor of 40 applies.
    return std::max(square(180 + xAhead) * 0.0015, 40.0);
}

} // namespace

DayEnemy::DayEnemy(EnemyKind kind, Point at, double size, int sign, bool isNuclear) : Drifter(TRACE_GROWTH) {
    const BodyTraceEntry& silhouette = BODY_TRACE_ARR.at(static_cast<std::size_t>(kind));
    moveTo(at);
    // One number sets both size and faintness: a size of 0.8 gives a scale and an alpha of 0.4. A
    // negative sign mirrors the picture, contrail included, so the tail points need no left-facing
    // versions.
    scaleY = FULL_SCALE * size;
    scaleX = scaleY * sign;
    alpha = scaleY;

    // Multiplying by sign turns x into the distance ahead in the direction of flight, so aircraft
    // facing left and right are treated alike.
    const double traceWidth = startTraceWidth(x * sign);
    bodyTraceWidthLim = TRACE_MAX_STRETCH * traceWidth;
    bodyTrace = add<MenuImage>("levelEnemyTrace_x3");
    bodyTrace->setPivot(TRACE_PIVOT);
    bodyTrace->moveTo(silhouette.tail);
    bodyTrace->setWidth(traceWidth);
    bodyTrace->alpha = 0.5;

    addCentred<MenuImage>({}, silhouette.texture);
    if (kind == EnemyKind::Fighter6 && global.level < FIRST_DAY_WITHOUT_FIXED_WHEEL)
        addCentred<MenuImage>(WHEEL_AT, "levelFighter6Wheel_x3");
    if (kind == EnemyKind::HeavyBomber && isNuclear)
        addCentred<MenuImage>(NUCLEAR_BOMB_AT, "levelBomber2NBomb_x3");
    startFrames<&DayEnemy::growTrace>();
}

void DayEnemy::growTrace() {
    const double growth = nextStep();
    // The test precedes the step, so the final width can pass the limit by less than one step. A
    // contrail that starts at 48.6 grows to about 121.5.
    if (const double traceWidth = bodyTrace->width(); traceWidth < bodyTraceWidthLim)
        bodyTrace->setWidth(traceWidth + growth);
}

} // namespace qv
