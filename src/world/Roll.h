#pragma once

#include "display/Maths.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace qv {

// A fighter's bank runs from -60 to 60, half a roll to either side.
inline constexpr double FULL_BANK = 60;

// The frame of a 120-frame roll that shows a bank.
inline int rollFrame(double bank) {
    return whole(bank < 0 ? 119 + bank : bank);
}

// The same for the 240 frames of a separate wing.
inline int wingRollFrame(double bank) {
    return whole(bank < 0 ? 239 + 2 * bank : 2 * bank);
}

// How a sequence of pictures was rolled. At 0 degrees the aircraft is seen from the side.
struct RollSequence {
    int frames = 0;
    double degreesPerFrame = 0;
    double levelFrame = 0; // the one at 0 degrees

    double angleAt(int frame) const { return (frame - levelFrame) * degreesPerFrame * PI / 180; }
};

inline constexpr RollSequence FULL_ROLL{.frames = 120, .degreesPerFrame = 3};

// A point of an airframe, measured from its long axis.
struct AirframePoint {
    double w = 0; // toward the right wing tip
    double u = 0; // toward the fin

    // Where it is drawn across the picture.
    double xAt(double roll) const { return w * std::sin(roll) - u * std::cos(roll); }
};

// A value for each frame of a roll: it follows a curve, bent so as to pass through the tuned rows.
class RollTable {
public:
    struct Row {
        int frame = 0;
        double value = 0;
    };
    using Rows = std::vector<Row>;

    struct Limits {
        double least = -std::numeric_limits<double>::infinity();
        double most = std::numeric_limits<double>::infinity();
    };

    RollTable(int frames, const std::function<double(int frame)>& curve, Rows rows, Limits limits);

    // The x of a point as it is drawn.
    static RollTable ofPoint(const RollSequence& roll, AirframePoint point, Rows rows = {});
    // How far the wings reach to the left (negative) and to the right. Seen edge-on they reach as far as the
    // shortest row says.
    static RollTable ofLeftSpan(const RollSequence& roll, AirframePoint tip, Rows rows, double longest);
    static RollTable ofRightSpan(const RollSequence& roll, AirframePoint tip, Rows rows, double longest);

    // A frame beyond either end gives that end.
    double operator[](int frame) const;

private:
    static RollTable ofSpan(const RollSequence& roll, AirframePoint tip, Rows rows, double longest,
                            double side);

    std::vector<double> values;
};

// The rows of a full roll: at its start, after each eighth of it, and in its last frame.
RollTable::Rows rowsByEighths(const std::array<double, 9>& values);

// The rows and, if there is one, the row in which the value reaches the end of its range.
RollTable::Rows withPeak(RollTable::Rows rows, const std::optional<RollTable::Row>& peak);

// Both wing tips of a rolling airframe.
struct WingSpans {
    RollTable left;
    RollTable right;
};

} // namespace qv
