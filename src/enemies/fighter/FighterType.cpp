/*
 * Holds the figures that set the eight kinds apart: performance, placing of the parts and reach of
 * the wings. The lookups take the kind's number as the index, so the rows of all three tables must
 * stand in the order of EnemyKind. They return references to data that lasts as long as the
 * program, which lets a fighter keep them for life. Wing spans are not stored ready for use but
 * worked out from a few measured frames at the first request.
 */
#include "enemies/fighter/FighterType.h"

#include <array>
#include <optional>

namespace qv {
namespace {

constexpr std::size_t KINDS = 8;
constexpr EngineKind PROPELLER = EngineKind::Propeller;
constexpr EngineKind JET = EngineKind::Jet;

// A wing's tip, and how far the wings reach to the left and right at each quarter of the roll.
struct Wing {
    AirframePoint tip;
    std::array<double, 4> left;
    std::array<double, 4> right;
    // A further measured frame, for a wing whose longest reach falls between the quarters. Rows
    // that leave it out get none.
    std::optional<RollTable::Row> rightPeak = std::nullopt;
};

// The extremes over all kinds. Both come from Fighter6: its left span at frame 90 and its right
// peak at frame 91.
constexpr double LONGEST_LEFT_SPAN = -34.35;
constexpr double LONGEST_RIGHT_SPAN = 34.25;

// clang-format off
constexpr std::array<FighterType, KINDS> typesArr{{
    // health speed  turn   delay  fire  bank   muzzle
    {  8,     2.1,   0.02,  100,   9,    0.08,  -13,  PROPELLER},
    { 10,     2.2,   0.03,  100,   8,    0.08,  -13,  PROPELLER},
    { 15,     2.3,   0.04,   80,   7,    0.08,  -12,  PROPELLER},
    { 20,     2.4,   0.05,   60,   6,    0.09,  -12,  PROPELLER},
    { 25,     2.5,   0.06,   40,   5,    0.09,  -10,  PROPELLER},
    { 35,     3,     0.04,   15,   5,    0.08,  -15,  JET},
    { 20,     2,     0.03,   40,   8,    0.08,   -7,  PROPELLER},
    { 25,     3,     0.05,   15,   5,    0.08,  -15,  JET},
}};

// The jets, Fighter5 and Fighter7, have zeros for head and propeller, because FighterParts gives
// them no nose.
constexpr std::array<FighterShape, KINDS> imagesDataArr{{
    // ring body  head   propeller  wing  nose  tail  ring scale  propeller scale  arrow margin
    { -3,   1,   -23.5,  -23.5,     9,    25,   24,   1,          1,               30},
    { -3,   1,   -24,    -24,       7,    24,   24,   1,          1,               30},
    { -3,   1,   -25,    -25,       9,    25,   25,   1,          1,               30},
    { -3,   1,   -25,    -25,       9,    27,   24,   1,          1,               30},
    { -3,   1,   -26,    -25,       8,    28,   24,   1,          1,               30},
    {  0,   0,     0,      0,       0,    30,   27,   1.05,       1,               33},
    { -3,   0,   -30,    -30,       9,    33,   28,   1.1,        1.1,             34},
    { -2,   0,     0,      0,       2,    26,   24,   1,          1,               30},
}};

// Left spans are negative and right ones positive, both measured from the fighter's axis. They are
// shortest near frames 0 and 60, where the wing is seen edge on, and longest at 30 and 90.
constexpr std::array<Wing, KINDS> wingLengthArr{{
    // tip w, u     left at frames 0, 30, 60, 90       right
    {{26.8,  9.5},  {-9.75, -27.1,  -8.05, -26.15},   {7.95, 27,    11.25, 25.9}},
    {{27.6, -1.1},  {-6.3,  -27.7,  -6.3,  -27.7},    {6.4,  27.4,   6.2,  27.8}},
    {{28,   -0.8},  {-6.5,  -28,    -6.5,  -28},      {6.5,  28,     6.5,  28}},
    {{30,   -0.6},  {-5.5,  -30,    -7,    -30},      {7,    30,     5.5,  30}},
    {{29.7, -1},    {-5.2,  -29.65, -7.05, -29.85},   {7.05, 29.55,  5.25, 29.85}},
    {{33.6, -1},    {-7.15, -33.7,  -8.8,  -33.7},    {8.65, 33.55,  7,    33.55}},
    {{34.1, -1},    {-6.75, -34.15, -7.55, -34.35},   {7.65, 34.05,  7.05, 34.05},  {{91, LONGEST_RIGHT_SPAN}}},
    {{27.6, -3.4},  {-6,    -27.6,  -8,    -27.6},    {8,    27.6,   6,    27.6}},
}};
// clang-format on

RollTable::Rows atQuarters(const std::array<double, 4>& spans) {
    // The four spans are a quarter of the roll apart, 30 frames each; the table has to supply the
    // frames between them.
    return {{0, spans[0]}, {30, spans[1]}, {60, spans[2]}, {90, spans[3]}};
}

std::vector<WingSpans> buildWingSpans() {
    std::vector<WingSpans> spans;
    for (const Wing& wing : wingLengthArr) {
        // Adds the extra row where there is one, which is just for Fighter6.
        RollTable::Rows right = withPeak(atQuarters(wing.right), wing.rightPeak);
        // One entry is pushed for each wing in table order, so the kind's number fits this vector
        // too.
        spans.push_back({RollTable::ofLeftSpan(FULL_ROLL, wing.tip, atQuarters(wing.left), LONGEST_LEFT_SPAN),
                         RollTable::ofRightSpan(FULL_ROLL, wing.tip, std::move(right), LONGEST_RIGHT_SPAN)});
    }
    return spans;
}

} // namespace

const FighterType& fighterTypeOf(EnemyKind kind) {
    // A kind beyond the eight rows makes at throw std::out_of_range instead of reading past the
    // table.
    return typesArr.at(static_cast<std::size_t>(kind));
}

const FighterShape& fighterShapeOf(EnemyKind kind) {
    return imagesDataArr.at(static_cast<std::size_t>(kind));
}

const WingSpans& fighterWingSpansOf(EnemyKind kind) {
    // Built once, on the first call, and not changed afterwards, so the references handed out stay
    // valid. Waiting for that call also avoids depending on the order in which other files set up
    // their globals.
    static const std::vector<WingSpans> spans = buildWingSpans();
    return spans.at(static_cast<std::size_t>(kind));
}

} // namespace qv
