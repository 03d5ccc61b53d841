/*
 * Measures what a day's battle costs per frame, and prints the figures as JSON. A battle is played
 * by the autopilot in a fresh session, with playFrame in place of the plain step, so that each
 * frame yields one FrameCost. These are then boiled down to means, maxima and percentiles. Counts
 * and times come from separate battles, because real drawing would disturb the count of
 * allocations.
 */
#include "bench/Bench.h"

#include "bench/Allocations.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <numeric>
#include <sstream>

namespace qv::bench {

using playtest::Session;

namespace {

using WallClock = std::chrono::steady_clock;

constexpr double BYTES_PER_MB = 1e6;

struct FrameCost {
    double stepMs = 0;
    double frameMs = 0;
    std::int64_t allocations = 0;
    int drawCalls = 0;
    std::size_t textureBytes = 0;
};

using FrameCosts = std::vector<FrameCost>;

// Whether the session starts OpenGL, or runs without it for the counts alone.
enum class Drawing { Counted, Real };

double millisecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

FrameCost playFrame(Session& session) {
    const std::int64_t allocationsBefore = allocationCount();
    const WallClock::time_point start = WallClock::now();
    session.step();
    // Read between the step and the drawing, so frameMs includes this time and is not added to it.
    const double stepMs = millisecondsSince(start);
    session.draw();
    // The members are filled in this order, so the clock is read before the other figures are
    // fetched.
    return {.stepMs = stepMs,
            .frameMs = millisecondsSince(start),
            .allocations = allocationCount() - allocationsBefore,
            .drawCalls = session.platform().gpu.drawCalls(),
            .textureBytes = session.platform().gpu.textureBytes()};
}

FrameCosts playBattle(int day, const Plan& plan, Drawing drawing) {
    Session session(plan.session);
    if (drawing == Drawing::Real)
        session.startOpenGl();
    playtest::enterDay(session, day);

    FrameCosts costs;
    playtest::playBattle(session, playtest::Player::Autopilot, plan.frameLimit, [&] {
        // The autopilot steers before this is called, and the list grows after it, so neither
        // counts toward the frame's time or allocations.
        const FrameCost cost = playFrame(session);
        if (session.scene() == SceneId::Game) // otherwise it has set up the next scene
            costs.push_back(cost);
    });
    return costs;
}

template <typename T>
double mean(const FrameCosts& costs, T FrameCost::*figure) {
    const auto add = [figure](double sum, const FrameCost& cost) { return sum + cost.*figure; };
    return std::accumulate(costs.begin(), costs.end(), 0.0, add) / static_cast<double>(costs.size());
}

// The smallest value that so many per cent of the frames do not exceed.
template <typename T>
T percentile(FrameCosts costs, T FrameCost::*figure, std::size_t perCent) {
    std::ranges::sort(costs, {}, figure);
    // The rank rounded up, counted from 0: of 200 frames, 99 per cent gives 19799 / 100 = 197, the
    // 198th smallest, which two frames may exceed. 100 gives the last one, the maximum. With no
    // frames the index wraps round to a huge number and at() throws.
    return costs.at((costs.size() * perCent - 1) / 100).*figure;
}

// Without OpenGL, whose shader compiler allocates on the game's thread.
Counts count(int day, const Plan& plan) {
    const FrameCosts costs = playBattle(day, plan, Drawing::Counted);
    return {.frames = static_cast<int>(costs.size()),
            .drawCalls = percentile(costs, &FrameCost::drawCalls, 100),
            .allocationsPerFrame = mean(costs, &FrameCost::allocations),
            .textureMB = percentile(costs, &FrameCost::textureBytes, 100) / BYTES_PER_MB};
}

Times time(int day, const Plan& plan) {
    const FrameCosts costs = playBattle(day, plan, Drawing::Real);
    return {.stepMs = mean(costs, &FrameCost::stepMs),
            .frameMs = mean(costs, &FrameCost::frameMs),
            .frameMsP99 = percentile(costs, &FrameCost::frameMs, 99)};
}

// Begins with a comma, so it can only follow another member: textureMB of 12.34 with one decimal
// becomes ,"textureMB":12.3. Its own stream keeps the number format from leaking into the
// caller's.
std::string member(std::string_view name, double value, int decimals) {
    std::ostringstream text;
    text << ",\"" << name << "\":" << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Figures& figures) {
    const auto& [day, counts, times] = figures;
    out << R"({"day":)" << day << member("frames", counts.frames, 0);
    // An untimed run leaves these members out altogether instead of writing null or 0.
    if (times)
        out << member("stepMs", times->stepMs, 4) << member("frameMs", times->frameMs, 2)
            << member("frameMsP99", times->frameMsP99, 2);
    return out << member("drawCalls", counts.drawCalls, 0)
               << member("allocationsPerFrame", counts.allocationsPerFrame, 3)
               << member("textureMB", counts.textureMB, 1) << '}';
}

Figures measureDay(int day, const Plan& plan) {
    // A timed day is therefore played twice from the start.
    return {day, count(day, plan), plan.isTimed ? std::optional(time(day, plan)) : std::nullopt};
}

} // namespace qv::bench
