/*
 * Expands a compact table of day plans into the list of enemies for each day, placed in scene
 * coordinates for one screen size. For each row of PLANS, buildFormations has appendFlight add the
 * lead and then the escort, and splitIntoWaves then sets entryHealth from an entry's place in the
 * list. The order of the flights, and of the starts within them, therefore decides who enters
 * first. The zeppelin day skips that last step, and a day without a row keeps an empty list.
 */
#include "app/Formations.h"

#include "app/DayTables.h"

#include <span>

namespace qv {

namespace {

constexpr double FIRST_ENTRY_OF_A_WAVE = 0.1; // the enemies in play are all but destroyed

// A point on the screen's edge, in half screens from the centre.
struct Anchor {
    // TOP has y = -1, so y grows downwards; 0 is the centre on either axis.
    double x, y;
};

constexpr Anchor LEFT{-1, 0};
constexpr Anchor RIGHT{1, 0};
constexpr Anchor UPPER_RIGHT{1, -0.5};
constexpr Anchor TOP{0, -1};
constexpr Anchor TOP_RIGHT{1, -1};

// Where an enemy starts: an anchor that scales with the screen, plus an offset that doesn't, so a
// plane keeps its distance from the anchor on every screen size.
struct Start {
    Anchor from;
    double dx, dy, rotation;
};

// clang-format off
// Fighters start as a group, from one point.
constexpr Start FROM_RIGHT[]{{RIGHT, 0, 0, -1.57}};
// Starts 50 px outside the left edge: x is -450 when half the width is 400.
constexpr Start FROM_LEFT[]{{LEFT, -50, 0, 1.57}};
// Shares FROM_LEFT's point but has the opposite rotation, as LEAVING_RIGHT does with FROM_RIGHT's.
constexpr Start LEAVING_LEFT[]{{LEFT, -50, 0, -1.57}};
constexpr Start LEAVING_RIGHT[]{{RIGHT, 0, 0, 1.57}};
constexpr Start TUTORIAL[]{{RIGHT, 100, 0, 1}};
constexpr Start DECOY[]{{UPPER_RIGHT, 0, 0, -1.57}};
// The empty anchor is the centre, so x is -1000 whatever the screen size.
constexpr Start ON_ZEPPELIN[]{{{}, -1000, 0, 1.57}};
// Has one start for each of day 75's four escorts; a fifth would reuse the first.
constexpr Start PINCER[]{{LEFT, -72, -184, 1.988}, {LEFT, -98, 33, 1.51}, {LEFT, -70, 143, 1.247},
                         {LEFT, -98, -75, 1.748}};

// Bombers have a point each.
constexpr Start LONE_BOMBER[]{{RIGHT, 90, 100, 1.4}};
constexpr Start CROSSING_PAIR[]{{TOP, -96, -474, 1.221}, {TOP, 103, -303, 1.745}};
constexpr Start CONVERGING_PAIR[]{{RIGHT, 200, 0, 1.553}, {RIGHT, 400, 150, 1.588}};
constexpr Start WALL[]{{RIGHT, 100, 51, 1.605}, {RIGHT, 133, 304, 1.605}, {RIGHT, 166, 556, 1.605}};
constexpr Start MINELAYER[]{{TOP_RIGHT, -50, -110, 1.57}};
// Differs from ECHELON_4 only in its second plane, which has a dx of 280 instead of 300.
constexpr Start TIGHT_ECHELON[]{{RIGHT, 100, -280, 1.605}, {RIGHT, 280, -120, 1.605},
                                {RIGHT, 500, 40, 1.605}, {RIGHT, 700, 200, 1.605}};
constexpr Start SCISSORS[]{{RIGHT, 140, -265, 1.221}, {RIGHT, 360, -115, 1.919}};
// Each plane stands 220 px to the right of the one before and 150 px lower. HIGH_ECHELON_4 appends
// a plane at the low end, and HIGH_ECHELON_5 also puts one in front at the high end, which then
// comes first in the order of entry.
constexpr Start HIGH_ECHELON_3[]{{TOP, -290, -460, 1.57}, {TOP, -70, -310, 1.57}, {TOP, 150, -160, 1.57}};
constexpr Start ECHELON_3[]{{RIGHT, 100, -280, 1.605}, {RIGHT, 300, -120, 1.605}, {RIGHT, 500, 40, 1.605}};
constexpr Start HIGH_ECHELON_4[]{{TOP, -290, -460, 1.57}, {TOP, -70, -310, 1.57}, {TOP, 150, -160, 1.57},
                                 {TOP, 370, -10, 1.57}};
constexpr Start ECHELON_4[]{{RIGHT, 100, -280, 1.605}, {RIGHT, 300, -120, 1.605}, {RIGHT, 500, 40, 1.605},
                            {RIGHT, 700, 200, 1.605}};
// Puts a plane in front of ECHELON_4, one more step of 200 px across and 160 px up. Its dx is
// negative, so it starts inside the right edge's x.
constexpr Start ECHELON_5[]{{RIGHT, -100, -440, 1.605}, {RIGHT, 100, -280, 1.605},
                            {RIGHT, 300, -120, 1.605}, {RIGHT, 500, 40, 1.605},
                            {RIGHT, 700, 200, 1.605}};
constexpr Start HIGH_ECHELON_5[]{{TOP, -510, -610, 1.57}, {TOP, -290, -460, 1.57}, {TOP, -70, -310, 1.57},
                                 {TOP, 150, -160, 1.57}, {TOP, 370, -10, 1.57}};
constexpr Start ECHELON_6[]{{RIGHT, -300, -600, 1.605}, {RIGHT, -100, -440, 1.605},
                            {RIGHT, 100, -280, 1.605}, {RIGHT, 300, -120, 1.605},
                            {RIGHT, 500, 40, 1.605}, {RIGHT, 700, 200, 1.605}};
// HIGH_HEAVIES_4 continues this line upwards by two planes, in the same steps of 250 px across and
// 150 px down.
constexpr Start HIGH_HEAVIES_2[]{{TOP, 0, -380, 1.57}, {TOP, 250, -230, 1.57}};
constexpr Start STACKED_HEAVIES[]{{TOP, -20, -750, 1.57}, {TOP, 115, -490, 1.57}, {TOP, 250, -230, 1.57}};
// Steps of 250 px across and 180 px down; HEAVIES_2 is the first two planes, and HEAVIES_5 adds
// one at either end.
constexpr Start HEAVIES_3[]{{RIGHT, 150, -280, 1.605}, {RIGHT, 400, -100, 1.605}, {RIGHT, 650, 80, 1.605}};
constexpr Start HIGH_HEAVIES_4[]{{TOP, -500, -680, 1.57}, {TOP, -250, -530, 1.57}, {TOP, 0, -380, 1.57},
                                 {TOP, 250, -230, 1.57}};
constexpr Start HEAVIES_5[]{{RIGHT, -100, -460, 1.605}, {RIGHT, 150, -280, 1.605},
                            {RIGHT, 400, -100, 1.605}, {RIGHT, 650, 80, 1.605},
                            {RIGHT, 900, 260, 1.605}};
constexpr Start LONE_HEAVY[]{{TOP, 300, -200, 1.57}};
constexpr Start HEAVIES_2[]{{RIGHT, 150, -280, 1.605}, {RIGHT, 400, -100, 1.605}};
// clang-format on

enum class Engine { Standard, Jet };

// A group of one kind of enemy. A count of 0, the default, means no flight, and then starts may be
// empty; with a higher count it must not be, because appendFlight takes a remainder by its size.
struct Flight {
    int count = 0;
    EnemyKind kind{};
    std::span<const Start> starts;
    Engine engine = Engine::Standard;
};

struct DayPlan {
    int day;
    Flight lead;
    Flight escort;
    // Must divide the day's total of enemies: 5 enemies in 2 waves would give a wave size of 2 and
    // a third wave of one. More waves than enemies would give a size of 0, by which splitIntoWaves
    // then takes a remainder.
    int waves = 1; // of equal size
};

using enum EnemyKind;

// Days 61, 89 and 99 have no row. A row is filed under its day field, so the order of rows has no
// effect, but two rows for one day would append to the same list. Fighter6 is paired with
// LEAVING_RIGHT throughout.
constexpr DayPlan PLANS[] = {
    {.day = 0, .lead = {1, Fighter0, TUTORIAL}},
    {.day = 1, .lead = {3, Fighter0, FROM_RIGHT}},
    {.day = 2, .lead = {4, Fighter0, FROM_RIGHT}, .waves = 2},
    {.day = 3, .lead = {1, Bomber0, LONE_BOMBER}},
    {.day = 4, .lead = {4, Fighter0, FROM_RIGHT}},
    {.day = 5, .lead = {1, Fighter4, FROM_RIGHT}},
    {.day = 6, .lead = {2, Bomber0, CROSSING_PAIR}},
    {.day = 7, .lead = {1, Fighter1, DECOY}},
    {.day = 8, .lead = {2, Fighter1, FROM_RIGHT}},
    {.day = 9, .lead = {2, Fighter6, LEAVING_RIGHT}},
    {.day = 10, .lead = {2, Bomber0, CONVERGING_PAIR}, .escort = {2, Fighter1, FROM_LEFT}},
    {.day = 11, .lead = {2, Fighter4, FROM_RIGHT}, .waves = 2},
    {.day = 12, .lead = {3, Fighter1, FROM_RIGHT}},
    {.day = 13, .lead = {3, Fighter1, FROM_RIGHT}, .waves = 3},
    {.day = 14, .lead = {3, Bomber0, WALL}},
    {.day = 15, .lead = {2, Fighter2, FROM_RIGHT}},
    {.day = 16, .lead = {3, Fighter2, FROM_RIGHT}},
    {.day = 17, .lead = {2, Fighter4, FROM_RIGHT, Engine::Jet}, .waves = 2},
    {.day = 18, .lead = {2, Bomber0, CROSSING_PAIR}, .escort = {3, Fighter2, FROM_RIGHT}},
    {.day = 19, .lead = {3, Fighter6, LEAVING_RIGHT}},
    {.day = 20, .lead = {1, Minelayer, MINELAYER}},
    {.day = 21, .lead = {4, Fighter2, FROM_RIGHT}},
    {.day = 22, .lead = {4, Bomber0, TIGHT_ECHELON}},
    {.day = 23, .lead = {2, Fighter4, FROM_RIGHT, Engine::Jet}},
    {.day = 24, .lead = {6, Fighter2, FROM_RIGHT}, .waves = 2},
    {.day = 25, .lead = {2, Bomber1, SCISSORS}},
    {.day = 26, .lead = {8, Fighter2, FROM_RIGHT}, .waves = 2},
    {.day = 27, .lead = {5, Fighter2, FROM_RIGHT}},
    {.day = 28, .lead = {4, Fighter4, FROM_RIGHT, Engine::Jet}, .waves = 2},
    {.day = 29, .lead = {2, Bomber1, CROSSING_PAIR}, .escort = {4, Fighter2, FROM_LEFT}},
    {.day = 30, .lead = {10, Fighter2, FROM_RIGHT}, .waves = 2},
    {.day = 31, .lead = {5, Fighter2, FROM_RIGHT}},
    {.day = 32, .lead = {3, Fighter3, FROM_RIGHT}},
    {.day = 33, .lead = {2, Bomber1, SCISSORS}, .escort = {3, Fighter3, FROM_LEFT}},
    {.day = 34, .lead = {3, Fighter4, FROM_RIGHT, Engine::Jet}},
    {.day = 35, .lead = {4, Fighter6, LEAVING_RIGHT}},
    {.day = 36, .lead = {4, Fighter3, FROM_RIGHT}},
    {.day = 37, .lead = {3, Bomber1, HIGH_ECHELON_3}},
    {.day = 38, .lead = {1, Fighter7, FROM_RIGHT}},
    {.day = 39, .lead = {8, Fighter3, FROM_RIGHT}, .waves = 2},
    {.day = 40, .lead = {5, Fighter3, FROM_RIGHT}},
    {.day = 41, .lead = {3, Bomber1, ECHELON_3}, .escort = {4, Fighter3, FROM_LEFT}},
    {.day = 42, .lead = {4, Fighter3, FROM_RIGHT}},
    {.day = 43, .lead = {2, Fighter7, FROM_RIGHT}, .waves = 2},
    {.day = 44, .lead = {5, Fighter6, LEAVING_RIGHT}},
    {.day = 45, .lead = {4, Bomber1, HIGH_ECHELON_4}},
    {.day = 46, .lead = {10, Fighter3, FROM_RIGHT}, .waves = 2},
    {.day = 47, .lead = {2, Fighter7, FROM_RIGHT}},
    {.day = 48, .lead = {4, Bomber1, HIGH_ECHELON_4}, .escort = {4, Fighter3, FROM_LEFT}},
    {.day = 49, .lead = {4, Fighter4, FROM_RIGHT}, .waves = 2},
    {.day = 50, .lead = {3, Fighter4, FROM_RIGHT}},
    {.day = 51, .lead = {4, Bomber1, ECHELON_4}},
    {.day = 52, .lead = {10, Fighter4, ON_ZEPPELIN}},
    {.day = 53, .lead = {4, Fighter7, FROM_RIGHT}, .waves = 2},
    {.day = 54, .lead = {4, Fighter4, FROM_RIGHT}},
    {.day = 55, .lead = {4, Bomber1, HIGH_ECHELON_4}, .escort = {3, Fighter4, FROM_LEFT}},
    {.day = 56, .lead = {6, Fighter6, LEAVING_RIGHT}},
    {.day = 57, .lead = {3, Fighter7, FROM_RIGHT}},
    {.day = 58, .lead = {5, Bomber1, ECHELON_5}},
    {.day = 59, .lead = {8, Fighter4, FROM_RIGHT}, .waves = 2},
    {.day = 60, .lead = {5, Fighter4, FROM_RIGHT}},
    {.day = 62, .lead = {5, Bomber1, HIGH_ECHELON_5}, .escort = {4, Fighter4, FROM_LEFT}},
    {.day = 63, .lead = {6, Fighter7, FROM_RIGHT}, .waves = 2},
    {.day = 64, .lead = {6, Fighter4, FROM_RIGHT}},
    {.day = 65, .lead = {6, Bomber1, ECHELON_6}},
    {.day = 66, .lead = {4, Fighter4, FROM_RIGHT, Engine::Jet}},
    {.day = 67, .lead = {4, Fighter7, FROM_RIGHT}},
    {.day = 68, .lead = {2, HeavyBomber, HIGH_HEAVIES_2}},
    {.day = 69, .lead = {7, Fighter6, LEAVING_RIGHT}},
    {.day = 70, .lead = {5, Fighter4, FROM_RIGHT, Engine::Jet}},
    {.day = 71, .lead = {4, Fighter4, FROM_LEFT, Engine::Jet}},
    {.day = 72, .lead = {3, HeavyBomber, STACKED_HEAVIES}},
    {.day = 73, .lead = {3, Fighter5, FROM_RIGHT}, .waves = 3},
    {.day = 74, .lead = {10, Fighter4, FROM_RIGHT, Engine::Jet}, .waves = 2},
    {.day = 75, .lead = {3, HeavyBomber, HEAVIES_3}, .escort = {4, Fighter4, PINCER, Engine::Jet}},
    {.day = 76, .lead = {6, Fighter4, FROM_RIGHT, Engine::Jet}},
    {.day = 77, .lead = {3, Fighter5, FROM_RIGHT}},
    {.day = 78, .lead = {4, HeavyBomber, HIGH_HEAVIES_4}},
    {.day = 79, .lead = {1, Minelayer, MINELAYER}},
    {.day = 80, .lead = {12, Fighter4, FROM_RIGHT, Engine::Jet}, .waves = 2},
    {.day = 81, .lead = {5, HeavyBomber, HEAVIES_5}},
    {.day = 82, .lead = {6, Fighter5, FROM_RIGHT}, .waves = 3},
    {.day = 83, .lead = {7, Fighter4, FROM_RIGHT, Engine::Jet}},
    {.day = 84, .lead = {4, HeavyBomber, HIGH_HEAVIES_4}, .escort = {5, Fighter4, LEAVING_LEFT, Engine::Jet}},
    {.day = 85, .lead = {5, Fighter7, FROM_RIGHT}},
    {.day = 86, .lead = {4, Fighter5, FROM_RIGHT}},
    {.day = 87, .lead = {1, HeavyBomber, LONE_HEAVY}},
    {.day = 88, .lead = {10, Fighter7, FROM_RIGHT}, .waves = 2},
    {.day = 90, .lead = {6, Fighter7, FROM_RIGHT}},
    {.day = 91, .lead = {2, HeavyBomber, HIGH_HEAVIES_2}},
    {.day = 92, .lead = {5, Fighter5, FROM_RIGHT}},
    {.day = 93, .lead = {12, Fighter7, FROM_RIGHT}, .waves = 2},
    {.day = 94, .lead = {2, HeavyBomber, HEAVIES_2}, .escort = {5, Fighter7, LEAVING_LEFT}},
    {.day = 95, .lead = {6, Fighter5, FROM_RIGHT}},
    {.day = 96, .lead = {10, Fighter5, FROM_RIGHT}, .waves = 2},
    {.day = 97, .lead = {3, HeavyBomber, STACKED_HEAVIES}},
    {.day = 98, .lead = {12, Fighter5, FROM_RIGHT}, .waves = 2},
};

// A flight with fewer starts than planes wraps around: day 1's three fighters all begin at
// FROM_RIGHT's single point, while CROSSING_PAIR gives its two bombers one each. With half sizes
// of 400 and 300, the first of that pair lands at x = 0 * 400 - 96 = -96 and y = -1 * 300 - 474 =
// -774.
void appendFlight(std::vector<EnemyEntry>& entries, const Flight& flight, int halfWidth, int halfHeight) {
    for (int i = 0; i < flight.count; ++i) {
        const Start& start = flight.starts[i % flight.starts.size()];
        // entryHealth is provisional: splitIntoWaves replaces it except on the zeppelin day.
        // kHealth is left out and keeps its default of 1. Designated initializers must follow the
        // order of EnemyEntry's members.
        entries.push_back({.kind = flight.kind,
                           .x = start.from.x * halfWidth + start.dx,
                           .y = start.from.y * halfHeight + start.dy,
                           .rotation = start.rotation,
                           .entryHealth = EnemyEntry::NEVER_BY_HEALTH,
                           .isStraightFlight = flight.kind == Fighter6,
                           .hasJetEngine = flight.engine == Engine::Jet});
    }
}

// The whole part of entryHealth counts up within a wave and starts again with the next; the
// fraction marks the waves after the first. Day 24 has 6 fighters in 2 waves, so the wave size is
// 3 and the values are 0, 1, 2, 0.1, 1.1, 2.1. Lead and escort are split as one list: day 10, with
// 2 and 2 in a single wave, gets 0 to 3.
void splitIntoWaves(std::vector<EnemyEntry>& entries, int waves) {
    const std::size_t waveSize = entries.size() / waves;
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].entryHealth =
            static_cast<double>(i % waveSize) + (i < waveSize ? 0 : FIRST_ENTRY_OF_A_WAVE);
}

} // namespace

Formations buildFormations(int halfStageWidth, int halfStageHeight) {
    Formations formations;
    for (const DayPlan& plan : PLANS) {
        auto& entries = formations.at(plan.day);
        // Lead before escort: on a mixed day the bombers get the lower entry values.
        appendFlight(entries, plan.lead, halfStageWidth, halfStageHeight);
        appendFlight(entries, plan.escort, halfStageWidth, halfStageHeight);
        // On the zeppelin day, 52, the entries keep NEVER_BY_HEALTH, so no health level lets them
        // in.
        if (dayTables::TYPES.at(plan.day).kind != LevelKind::Zeppelin)
            splitIntoWaves(entries, plan.waves);
    }
    return formations;
}

} // namespace qv
