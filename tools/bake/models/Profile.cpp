/*
 * Turns a table of cross-sections into a dense list of cuts. cutDistances() chooses where to cut,
 * rowAt() interpolates the measures there, and fullness() tells how far a rounded end has closed.
 * Two rows at the same distance would break it, because secants divide by the gap between
 * neighbours.
 */
#include "bake/models/Profile.h"

#include "bake/models/Vec3.h"

namespace bake::models {

namespace {

constexpr float LONGEST_STEP = 1.25F; // px
constexpr float SHORTEST_STEP = 0.002F;
constexpr int ROUNDING_STEPS = 7;

using Rows = std::vector<Profile::Row>;

float secant(const Rows& rows, std::size_t index, std::size_t column) {
    return (rows[index + 1][column] - rows[index][column]) / (rows[index + 1][0] - rows[index][0]);
}

// The harmonic mean of the neighbouring secants keeps the curve from overshooting.
float slope(const Rows& rows, std::size_t index, std::size_t column) {
    // At the first and last rows both secants are the same one, which becomes the slope. Secants
    // of 1 and 3 give 1.5; at a peak or beside a flat stretch the slope is 0.
    const float before = secant(rows, index == 0 ? 0 : index - 1, column);
    const float after = secant(rows, std::min(index, rows.size() - 2), column);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Profile::Row rowAt(const Profile& profile, float distance) {
    const Rows& rows = profile.rows;
    std::size_t index = 0;
    // The search stops at the last pair of rows, so `index + 1` stays valid even at the far end.
    while (index + 2 < rows.size() && distance > rows[index + 1][0])
        ++index;
    const float span = rows[index + 1][0] - rows[index][0];
    const float t = (distance - rows[index][0]) / span;
    Profile::Row row;
    for (std::size_t column = 0; column < rows[index].size(); ++column) {
        const float straight = secant(rows, index, column);
        // A cubic Hermite curve, written as the straight line plus a bend. The bend is multiplied
        // by t and 1 - t, so it vanishes at both rows and the curve passes through them. Column 0
        // has a slope of 1 throughout and comes out as the distance itself.
        const float bend = (slope(rows, index, column) - straight) * (1 - t) -
                           (slope(rows, index + 1, column) - straight) * t;
        row.push_back(rows[index][column] + span * t * (straight + (profile.curved ? bend * (1 - t) : 0)));
    }
    return row;
}

std::vector<float> cutDistances(const Profile& profile) {
    const Rows& rows = profile.rows;
    // The loop below adds only the start of each span, so the last row is put in first.
    std::vector<float> distances{rows.back()[0]};
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        // A gap of 3 px gives 3 steps of 1 px.
        const int steps = static_cast<int>(std::ceil((rows[i + 1][0] - rows[i][0]) / LONGEST_STEP));
        for (int step = 0; step < steps; ++step)
            distances.push_back(std::lerp(rows[i][0], rows[i + 1][0], static_cast<float>(step) / steps));
    }
    for (int step = 1; step <= ROUNDING_STEPS; ++step) {
        // The cosine crowds the cuts toward the tip, where the ellipse turns fastest: a rounding
        // of 4 px puts the first about 0.1 px from the end and the seventh at 4 px. Without
        // rounding they all fall on the end and are merged below.
        const float depth = 1 - std::cos(PI / 2 * step / ROUNDING_STEPS);
        distances.push_back(std::min(rows.front()[0] + profile.startRounding * depth, rows.back()[0]));
        distances.push_back(std::max(rows.back()[0] - profile.endRounding * depth, rows.front()[0]));
    }
    std::ranges::sort(distances);
    const auto tooClose = [](float a, float b) { return b - a < SHORTEST_STEP; };
    distances.erase(std::unique(distances.begin(), distances.end(), tooClose), distances.end());
    return distances;
}

// A quarter ellipse, kept just open so that the skin has a direction at its very end.
float fullness(float fromEnd, float rounding) {
    if (rounding <= 0 || fromEnd >= rounding)
        return 1;
    // With a rounding of 4 px, the section 1 px from the end has 0.66 of its full size; at the
    // very end 0.01 is left.
    const float remaining = 1 - fromEnd / rounding;
    return std::sqrt(std::max(1 - remaining * remaining, 1e-4F));
}

} // namespace

std::vector<Profile::Cut> Profile::cuts() const {
    std::vector<Cut> result;
    for (const float distance : cutDistances(*this))
        result.push_back({rowAt(*this, distance), fullness(distance - rows.front()[0], startRounding) *
                                                      fullness(rows.back()[0] - distance, endRounding)});
    return result;
}

} // namespace bake::models
