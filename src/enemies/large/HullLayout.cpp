/*
 * Holds hand-measured tables of where wing tips, propellers and turrets lie in the roll pictures
 * of three aircraft. Each layout ties its sparse {frame, x} rows to the clip they were measured
 * in, with a point on the airframe, and RollTable turns the two into a table indexed by frame.
 * Engines and turret rows are matched by position in their lists with the pieces WholeHull adds,
 * so their order matters as much as their numbers.
 */
#include "enemies/large/HullLayout.h"

namespace qv {
namespace {

// The two clips of one roll.
struct Clips {
    RollSequence flight;
    RollSequence stall;
};

// The flight clip banks this many degrees to either side, and the stall clip goes on round from there.
constexpr Clips clipsOf(double fullBank, int stallFrames) {
    // The stall clip covers what the flight clip leaves of the circle. For a full bank of 90 and
    // 58 frames a step is 180 / 58 = 3.1 degrees and the level frame is -29, so by (frame -
    // levelFrame) * degreesPerFrame frame 0 stands at 90 degrees and frame 57 at 267, one step
    // short of the flight clip's first frame at -90.
    const double stallStep = (360 - 2 * fullBank) / stallFrames;
    return {{.frames = 120, .degreesPerFrame = fullBank / 60, .levelFrame = 60},
            {.frames = stallFrames, .degreesPerFrame = stallStep, .levelFrame = -fullBank / stallStep}};
}

constexpr Clips WIDE_BANK = clipsOf(90, 58);
constexpr Clips NARROW_BANK = clipsOf(45, 88);

// Rows are {frame, x}.
struct EngineRows {
    AirframePoint hub;
    double y = 0;
    int propellerFrame = 0;
    RollTable::Rows flight;
    RollTable::Rows stall;
};

// Keeps the order of the rows, and uses one hub point for both clips because the engine does not
// move on the airframe.
std::vector<HullLayout::Engine> enginesOf(const Clips& clips, std::initializer_list<EngineRows> rows) {
    std::vector<HullLayout::Engine> engines;
    for (const EngineRows& row : rows)
        engines.push_back({RollTable::ofPoint(clips.flight, row.hub, row.flight),
                           RollTable::ofPoint(clips.stall, row.hub, row.stall), row.y, row.propellerFrame});
    return engines;
}

WingSpans spansOf(const Clips& clips, AirframePoint tip, RollTable::Rows left, RollTable::Rows right) {
    // Left values are negative, hence the signs. The first and last rows are the steepest banks,
    // so the widest reach is sought there: 58 for the twin bomber. This must come before the rows
    // are moved away, and neither list may be empty.
    const double longest =
        std::max({-left.front().value, -left.back().value, right.front().value, right.back().value});
    return {RollTable::ofLeftSpan(clips.flight, tip, std::move(left), longest),
            RollTable::ofRightSpan(clips.flight, tip, std::move(right), longest)};
}

} // namespace

// clang-format off
const HullLayout& HullLayout::twinBomber() {
    static const HullLayout layout{
        .wingLengthArr = spansOf(WIDE_BANK, {.w = 56.7, .u = -0.6},
            {{0, -57.4}, {30, -41.75}, {52, -10.25}, {68, -10.25}, {90, -38.2}, {119, -57.35}},
            {{0, 58}, {30, 39.1}, {60, 10.15}, {90, 44.45}, {119, 57.15}}),
        .engines = enginesOf(WIDE_BANK, {
            {.hub = {-22.2, -3.8}, .y = -36.1, .propellerFrame = 0,
             .flight = {{0, 22.3}, {60, 3.75}, {119, -22}}, .stall = {{0, -22.4}, {57, 22.05}}},
            {.hub = {22.2, -3.8}, .y = -36.7, .propellerFrame = 3,
             .flight = {{0, -22.4}, {60, 5}, {119, 22.15}}, .stall = {{0, 21.7}, {57, -22.5}}},
        }),
        .machineGunTrunkStallXArr = {
            RollTable::ofPoint(WIDE_BANK.stall, {.u = 10.1}, {{0, 0}, {29, 9.4}, {57, 3.1}}),
        },
    };
    // Built on the first call and kept until the program ends, so a hull may hold a mere pointer
    // to it.
    return layout;
}

const HullLayout& HullLayout::fourEngineBomber() {
    static const HullLayout layout{
        .wingLengthArr = spansOf(NARROW_BANK, {.w = 80.3, .u = -0.9},
            {{0, -62.7}, {30, -32.7}, {50, -8.7}, {69, -8.7}, {90, -29.35}, {119, -55.65}},
            {{0, 57.7}, {30, 30.95}, {51, 11.2}, {55, 11}, {62, 11}, {90, 37.1}, {119, 64.75}}),
        .engines = enginesOf(NARROW_BANK, {
            {.hub = {-23.1, -3.9}, .y = -44.2, .propellerFrame = 0,
             .flight = {{0, 19.1}, {60, 4.05}, {119, -13.3}}, .stall = {{0, -14.35}, {87, 19.7}}},
            {.hub = {23.1, -3.9}, .y = -45.1, .propellerFrame = 3,
             .flight = {{0, -13.65}, {60, 4.65}, {119, 19.6}}, .stall = {{0, 20.1}, {87, -14.8}}},
            {.hub = {-48.5, -3.9}, .y = -39.8, .propellerFrame = 3,
             .flight = {{0, 36.95}, {60, 3.75}, {119, -31.15}}, .stall = {{0, -33}, {87, 38.65}}},
            {.hub = {48.5, -3.9}, .y = -41.7, .propellerFrame = 0,
             .flight = {{0, -33.45}, {60, 5}, {119, 39.25}}, .stall = {{0, 40.9}, {87, -35.4}}},
        }),
        .machineGunTrunkStallXArr = {
            RollTable::ofPoint(NARROW_BANK.stall, {.u = -9}),
            RollTable::ofPoint(NARROW_BANK.stall, {.u = -2.55}),
            RollTable::ofPoint(NARROW_BANK.stall, {.u = 7.8}),
        },
    };
    // The three turret rows belong to turrets 4, 3 and 2, the order in which
    // WholeHull::fourEngineBomber adds them.
    return layout;
}

const HullLayout& HullLayout::airliner() {
    static const HullLayout layout{
        .wingLengthArr = spansOf(NARROW_BANK, {.w = 65.9, .u = -3.4},
            {{0, -49.2}, {30, -24.25}, {46, -8.95}, {75, -8.95}, {90, -21.85}, {119, -43.55}},
            {{0, 49.4}, {30, 27.7}, {60, 10.4}, {90, 33.1}, {119, 54.45}}),
        .engines = enginesOf(NARROW_BANK, {
            {.hub = {-24.3, -6.3}, .y = -38.9, .propellerFrame = 0,
             .flight = {{0, 21.3}, {60, 5.8}, {119, -12.65}},
             .stall = {{0, -12.65}, {20, -25.05}, {44, -6.9}, {60, 14.15}, {87, 22.7}}},
            {.hub = {24.3, -6.3}, .y = -40.1, .propellerFrame = 0,
             .flight = {{0, -13.35}, {60, 6.45}, {119, 21.95}},
             .stall = {{0, 21.95}, {20, 21.7}, {44, -5.3}, {60, -21.7}, {87, -15.4}}},
        }),
    };
    // No turret rows are given, as the airliner's hull adds no turrets and so never looks one up.
    return layout;
}
// clang-format on

} // namespace qv
