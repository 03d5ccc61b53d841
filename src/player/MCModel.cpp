/*
 * Builds the tables of how far wings and tail stick out to the left and right in each frame of a
 * roll. A table combines a reach worked out from tip points with rows of set values, and runs of
 * equal values overwrite some of those rows. The wings with the scoop are made by editing the
 * finished tables of the plain low wing, so a change there carries over to them.
 */
#include "player/MCModel.h"

namespace qv {
namespace {

using Rows = RollTable::Rows;

constexpr AirframePoint HIGH_WING_TIP{26.8, 9.5};
constexpr AirframePoint LOW_WING_TIP{27.2, -1.1};
constexpr AirframePoint TAILPLANE_TIP{14, 0};
constexpr AirframePoint FIN_TIP{0, 13};

// A stretch of frames with one value.
struct Run {
    int first;
    int last;
    double value;
};

// The runs replace the rows that they cover.
Rows withRuns(Rows rows, std::initializer_list<Run> runs) {
    // Runs apply in order, so a later one wins where they overlap: in the right-hand scoop table
    // frame 55 keeps 5.3, frame 56 ends at 5 and frame 58 at 4.85. New rows go to the end, which
    // leaves the result unsorted by frame.
    for (const Run& run : runs) {
        std::erase_if(rows, [&](const auto& row) { return row.frame >= run.first && row.frame <= run.last; });
        for (int frame = run.first; frame <= run.last; ++frame)
            rows.push_back({frame, run.value});
    }
    return rows;
}

Rows byEighths(const std::array<double, 9>& values, std::initializer_list<Run> runs) {
    return withRuns(rowsByEighths(values), runs);
}

// Reads the finished table back into one row for each frame, so that a run can overwrite computed
// values as well as set ones.
RollTable edited(const RollTable& table, std::initializer_list<Run> runs) {
    Rows rows;
    for (int frame = 0; frame < FULL_ROLL.frames; ++frame)
        rows.push_back({frame, table[frame]});
    return {FULL_ROLL.frames, [](int) { return 0.0; }, withRuns(std::move(rows), runs), {}};
}

WingSpans highWing() {
    const Rows left = byEighths({-9.75, -25.05, -27.75, -13.05, -8.1, -13.35, -27.15, -25.2, -9.6},
                                {{23, 23, -28.95}, {49, 70, -8.1}});
    const Rows right = byEighths({7.55, 13.85, 28.1, 24.5, 9.65, 26.15, 26.15, 11.3, 7.55},
                                 {{0, 10, 7.55}, {35, 35, 28.85}, {108, 119, 7.55}});
    // The limit given for each side equals its widest set reach: 28.95 from frame 23 on the left,
    // 28.85 from frame 35 on the right.
    return {RollTable::ofLeftSpan(FULL_ROLL, HIGH_WING_TIP, left, 28.95),
            RollTable::ofRightSpan(FULL_ROLL, HIGH_WING_TIP, right, 28.85)};
}

WingSpans lowWing() {
    const Rows left = byEighths({-6.5, -17.5, -27.5, -20.9, -6.5, -20.3, -27.3, -17.8, -6.5}, {});
    const Rows right = byEighths({6.5, 21.3, 27.3, 17.1, 6.5, 19.3, 27.3, 18.9, 6.5}, {{28, 28, 27.7}});
    return {RollTable::ofLeftSpan(FULL_ROLL, LOW_WING_TIP, left, 27.5),
            RollTable::ofRightSpan(FULL_ROLL, LOW_WING_TIP, right, 27.7)};
}

// Seen from the side, model 2 has a lower back and a deeper belly.
WingSpans lowWingWithScoop() {
    const WingSpans plain = lowWing();
    return {edited(plain.left, {{0, 4, -5}, {5, 5, -5.3}, {56, 64, -7.95}, {115, 119, -5}}),
            edited(plain.right, {{0, 4, 8},
                                 {5, 5, 8.95},
                                 {54, 54, 6.2},
                                 {55, 64, 5.3},
                                 {56, 63, 5},
                                 {58, 59, 4.85},
                                 {61, 62, 4.85},
                                 {115, 119, 7.85}})};
}

} // namespace

// Any type other than 0 and 2 gets the plain low wing, even a number outside the model list.
WingSpans mcWingSpans(int type) {
    if (type == 0)
        return highWing();
    return type == 2 ? lowWingWithScoop() : lowWing();
}

WingSpans mcTailSpans() {
    const Rows left =
        byEighths({-13, -9.6, -14, -9.1, -4, -9.4, -14.4, -10.4, -12.8}, {{55, 66, -4}, {90, 91, -14.4}});
    const Rows right = byEighths({4, 9.4, 14.1, 10.3, 13.2, 11.2, 14, 8.6, 4.1},
                                 {{0, 7, 4}, {30, 31, 14.1}, {86, 89, 14.1}});
    // The fin is the third corner: it sticks out where the tailplane is seen edge-on.
    const auto table = [](double side, const Rows& rows, RollTable::Limits limits) {
        const auto reach = [side](int frame) {
            const double roll = FULL_ROLL.angleAt(frame);
            // The fin counts just on the side it leans to. With the fin at x = 13 and the
            // tailplane edge-on, the right table gets 13 and the left one -4, the least reach.
            return side * std::max({std::abs(TAILPLANE_TIP.xAt(roll)), side * FIN_TIP.xAt(roll), 4.0});
        };
        return RollTable(FULL_ROLL.frames, reach, rows, limits);
    };
    return {table(-1, left, {-14.4, -4}), table(1, right, {4, 14.1})};
}

} // namespace qv
