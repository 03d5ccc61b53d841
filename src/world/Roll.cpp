/*
 * Tabulates, for each frame of a roll, where a point is drawn or how far a wing reaches. A
 * geometric curve gives the shape, and measured rows pull it to exact values at their frames. The
 * factories only supply curve and limits; the constructor does the bending, so later lookups just
 * read the table.
 */
#include "world/Roll.h"

#include <algorithm>

namespace qv {

RollTable::RollTable(int frames, const std::function<double(int)>& curve, Rows rows, Limits limits) {
    // The binary search and the neighbour lookup below need ascending frames, and callers may
    // append rows in any order.
    std::ranges::sort(rows, {}, &Row::frame);
    const auto error = [&](const Row& row) { return row.value - curve(row.frame); };

    // Between two rows the curve's error at the one blends into its error at the other.
    const auto correction = [&](int frame) {
        if (rows.empty())
            return 0.0;
        const auto next = std::ranges::lower_bound(rows, frame, {}, &Row::frame);
        if (next == rows.begin())
            return error(rows.front());
        if (next == rows.end())
            return error(rows.back());
        const Row& before = *(next - 1);
        // The search makes before.frame smaller than frame and next->frame at least frame, so the
        // divisor is positive. Between rows at 0 and 15 with errors 3 and 0, frame 5 has a share
        // of 1/3 and a correction of 2.
        const double share = static_cast<double>(frame - before.frame) / (next->frame - before.frame);
        return std::lerp(error(before), error(*next), share);
    };

    for (int frame = 0; frame < frames; ++frame)
        values.push_back(std::clamp(curve(frame) + correction(frame), limits.least, limits.most));
    // Written after the clamping, so a row keeps its exact value even outside the limits. A row
    // whose frame is not in the table throws.
    for (const Row& row : rows)
        values.at(row.frame) = row.value;
}

RollTable RollTable::ofPoint(const RollSequence& roll, AirframePoint point, Rows rows) {
    return {roll.frames, [&](int frame) { return point.xAt(roll.angleAt(frame)); }, std::move(rows), {}};
}

RollTable RollTable::ofLeftSpan(const RollSequence& roll, AirframePoint tip, Rows rows, double longest) {
    return ofSpan(roll, tip, std::move(rows), longest, -1);
}

RollTable RollTable::ofRightSpan(const RollSequence& roll, AirframePoint tip, Rows rows, double longest) {
    return ofSpan(roll, tip, std::move(rows), longest, 1);
}

RollTable RollTable::ofSpan(const RollSequence& roll, AirframePoint tip, Rows rows, double longest,
                            double side) {
    longest = std::abs(longest);
    // The smallest row becomes the least reach, never above longest; without rows it is 0.
    double shortest = rows.empty() ? 0 : longest;
    for (const Row& row : rows)
        shortest = std::min(shortest, std::abs(row.value));

    const AirframePoint otherTip{-tip.w, tip.u};
    const auto reach = [&](int frame) {
        const double angle = roll.angleAt(frame);
        // side makes either direction positive for the comparison and then restores the sign. On
        // the left, tips at -30 and 28 with a shortest of 5 compare as 30, -28 and 5, giving -30.
        return side * std::max({side * tip.xAt(angle), side * otherTip.xAt(angle), shortest});
    };
    const Limits limits = side > 0 ? Limits{shortest, longest} : Limits{-longest, -shortest};
    return {roll.frames, reach, std::move(rows), limits};
}

double RollTable::operator[](int frame) const {
    return values[std::clamp(frame, 0, static_cast<int>(values.size()) - 1)];
}

RollTable::Rows rowsByEighths(const std::array<double, 9>& values) {
    RollTable::Rows rows;
    // Row 1 falls on frame 15; row 8 would fall on 120, past the table, and is held at 119.
    for (int i = 0; i < std::ssize(values); ++i)
        rows.push_back({std::min(FULL_ROLL.frames * i / 8, FULL_ROLL.frames - 1), values.at(i)});
    return rows;
}

RollTable::Rows withPeak(RollTable::Rows rows, const std::optional<RollTable::Row>& peak) {
    if (peak)
        rows.push_back(*peak);
    return rows;
}

} // namespace qv
