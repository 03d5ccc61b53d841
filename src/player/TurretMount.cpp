#include "player/TurretMount.h"

#include <array>
#include <optional>

namespace qv {
namespace {

// A value at the start of the host's roll, after each quarter of it, and in its last frame.
using Samples = std::array<double, 5>;

struct SwingLimit {
    Samples samples;
    std::optional<int> seam = std::nullopt; // the last frame before the limit passes the tail, from -pi to pi
};

struct Mount {
    RollSequence roll;
    bool facesForward;
    double y;
    double u; // toward the fin
    Samples x;
    RollTable::Limits xRange;
    SwingLimit left;
    SwingLimit right;
    std::optional<RollTable::Row> xPeak = std::nullopt; // where x reaches the end of its range
};

constexpr RollSequence TWIN_ENGINE{.frames = 120, .degreesPerFrame = 1.5, .levelFrame = 60};
constexpr RollSequence FOUR_ENGINE{.frames = 120, .degreesPerFrame = 0.75, .levelFrame = 60};
constexpr RollSequence HEAVY{.frames = 90, .degreesPerFrame = 0.778, .levelFrame = 45};
constexpr bool FRONT = true;
constexpr bool REAR = false;
constexpr double AT_THE_TAIL = 3.141;

// clang-format off
constexpr std::array<Mount, 10> MOUNTS{{
//   roll         arc    y      u       x; its range; then the left and the right limit
    {FULL_ROLL,   REAR,  1.1,   6.1,    {-5.9, 0.15, 6.25, -0.25, -5.9}, {-5.9, 6.3},
     {{-2.618, -2.822, -3.049, -2.773, -2.618}},  {{3.054, 2.783, 2.62, 2.809, 3.054}}, {{59, 6.3}}},
    {TWIN_ENGINE, REAR,  -2.4,  10.1,   {0, -7.55, -9.7, -7.2, -0.25}, {-9.9, 0},
     {{-2.787, -2.607, -2.445, -2.625, -2.787}},  {{2.8, 2.975, 3.093, 2.962, 2.8}}},
    {FOUR_ENGINE, REAR,  -3.5,  7.8,    {-5.45, -7.3, -7.85, -7.2, -5.5}, {-7.95, -5.45},
     {{-2.358, -2.41, -2.445, -2.48, -2.53}},     {{-3.062, -3.136, 3.11, 3.062, 2.967}, 33}},
    {FOUR_ENGINE, REAR,  71.5,  -2.5,   {2.2, 2.55, 2.5, 2.55, 2.2}, {2.15, 2.55},
     {{-2.795, -2.795, -2.795, -2.795, -2.795}},  {{2.792, 2.792, 2.792, 2.792, 2.792}}},
    {FOUR_ENGINE, FRONT, -56.4, -9,     {6.4, 8.45, 9, 8.3, 6.25}, {6.25, 9},
     {{-0.1, -0.034, -0.031, -0.017, -0.017}},    {{0.7, 0.791, 0.871, 0.783, 0.7}}},
    {HEAVY,       REAR,  -8.9,  10.25,  {-8.6, -9.85, -10.25, -9.8, -8.6}, {-10.25, -8.6},
     {{-2.301, -2.275, -2.27, -2.279, -2.301}},   {{-3.088, -3.123, -3.136, 3.118, 3.08}, 55}},
    {HEAVY,       FRONT, -44,   10.25,  {-8.6, -9.85, -10.25, -9.8, -8.6}, {-10.25, -8.6},
     {{-0.9, -0.976, -1.005, -0.967, -0.9}},      {{-0.131, -0.03, 0.004, 0.056, 0.131}}},
    {HEAVY,       FRONT, -73,   -12.4,  {10.4, 11.9, 12.4, 11.9, 10.4}, {10.4, 12.4},
     {{-0.149, -0.066, -0.035, -0.035, -0.035}},  {{1.146, 1.185, 1.199, 1.185, 1.146}}},
    {HEAVY,       REAR,  47.25, -12.45, {10.25, 11.9, 12.45, 11.9, 10.25}, {10.25, 12.45},
     {{-3.04, -3.128, 3.124, 3.115, 3.089}, 27},  {{2.161, 2.131, 2.122, 2.134, 2.161}}},
    {HEAVY,       REAR,  99.5,  -1.75,  {1.2, 1.6, 1.75, 1.6, 1.2}, {1.2, 1.75},
     {{-2.792, -2.792, -2.795, -2.795, -2.795}},  {{2.795, 2.792, 2.792, 2.792, 2.792}}},
}};
// clang-format on

RollTable::Rows rowsOf(const Samples& samples, int frames) {
    RollTable::Rows rows;
    for (int quarter = 0; quarter < std::ssize(samples); ++quarter)
        rows.push_back({std::min(frames * quarter / 4, frames - 1), samples.at(quarter)});
    return rows;
}

RollTable xTable(const Mount& mount) {
    const auto drawnX = [&](int frame) { return AirframePoint{0, mount.u}.xAt(mount.roll.angleAt(frame)); };
    return {mount.roll.frames, drawnX, withPeak(rowsOf(mount.x, mount.roll.frames), mount.xPeak),
            mount.xRange};
}

// A limit that passes the tail runs on below -pi, so that it does not swing through the nose on the way.
RollTable limitTable(const SwingLimit& limit, int frames) {
    RollTable::Rows rows = rowsOf(limit.samples, frames);
    if (limit.seam) {
        rows.push_back({*limit.seam, -AT_THE_TAIL});
        rows.push_back({*limit.seam + 1, AT_THE_TAIL});
        for (RollTable::Row& row : rows)
            if (row.value > 0)
                row.value -= 2 * PI;
    }
    return {frames, [](int) { return 0.0; }, std::move(rows), {}};
}

} // namespace

TurretMount::TurretMount(int id)
    : facesForward(MOUNTS.at(id).facesForward), y(MOUNTS.at(id).y), xArr(xTable(MOUNTS.at(id))),
      rotLimLeftArr(limitTable(MOUNTS.at(id).left, MOUNTS.at(id).roll.frames)),
      rotLimRightArr(limitTable(MOUNTS.at(id).right, MOUNTS.at(id).roll.frames)) {}

} // namespace qv
