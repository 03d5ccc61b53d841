/*
 * Computes the per-day tables at compile time from short rows that state only where a value
 * applies. A table's index is the day, counted from 0. byException writes to listed days,
 * byStretch carries a value forward, and byStep adds up what byStretch returns. The folder sets
 * must keep static storage, since SUB_DIRS holds only spans that point into them.
 */
#pragma once

#include "app/Campaign.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>

// The campaign's tuning, day by day. The game reads these tables through Root.
namespace qv::dayTables {

template <typename Value>
struct OnDays {
    Value value;
    std::initializer_list<int> days;
};

// The default value on every day but those listed.
template <typename Value, std::size_t Days = DAY_COUNT>
constexpr std::array<Value, Days> byException(std::initializer_list<OnDays<Value>> rows) {
    // Unlisted days keep the value-initialized entry: 0 for an int, Plain with variant 0 for a
    // LevelType, Ordinary for a Palette, nullopt in SHELLS.
    std::array<Value, Days> table{};
    // In a constexpr table, at() turns a day outside the range into a compile error. For a day
    // listed twice, the later row wins.
    for (const auto& row : rows)
        for (const int day : row.days)
            table.at(day) = row.value;
    return table;
}

template <typename Value>
struct FromDay {
    int firstDay;
    Value value;
};

// Each row holds until the next one begins.
template <typename Value, std::size_t Days = DAY_COUNT>
constexpr std::array<Value, Days> byStretch(std::initializer_list<FromDay<Value>> rows) {
    std::array<Value, Days> table{};
    // Each row writes through to the table's end and the next one overwrites its tail, so rows
    // must be in ascending order of firstDay. In SUB_DIRS, row 20 first fills days 20 to 99, then
    // row 21 takes over from 21, which leaves row 20 with a single day.
    for (const auto& row : rows)
        for (std::size_t day = row.firstDay; day < Days; ++day)
            table[day] = row.value;
    return table;
}

// A running total of what each day adds to the day before.
template <std::size_t Days>
constexpr std::array<int, Days> byStep(std::initializer_list<FromDay<int>> steps) {
    auto table = byStretch<int, Days>(steps);
    // Starts at 1 because day 0 holds the base amount, and goes upwards so that table[day - 1] is
    // already a total.
    for (std::size_t day = 1; day < Days; ++day)
        table[day] += table[day - 1];
    return table;
}

// Gives 60, 60, 70, 80, 90, 100 for days 0 to 5, then 120 on day 6.
inline constexpr auto INCOME =
    byStep<DAY_COUNT>({{0, 60}, {1, 0}, {2, 10}, {6, 20}, {16, 30}, {36, 40}, {66, 50}});

// Ends at day 98: 50, 60, 70 and so on, with 260 on day 20 and 1100 on day 60.
// Global::levelPrice() returns 0 from FINAL_DAY on instead of reading past the end.
inline constexpr auto PRICES = byStep<FINAL_DAY>({{0, 50}, {1, 10}, {20, 20}, {60, 60}});

inline constexpr auto TYPES = byException<LevelType>({
    {{LevelKind::Tutorial}, {0}},
    {{LevelKind::ParachuteBombs, 0}, {20}},
    {{LevelKind::ParachuteBombs, 2}, {79}},
    {{LevelKind::Airliner}, {31, 71}},
    {{LevelKind::Zeppelin, 1}, {52}},
    {{LevelKind::CruiseRockets, 1}, {61}},
    {{LevelKind::CruiseRockets, 3}, {89}},
    {{LevelKind::Nuclear}, {87, 91, 94, 97}},
});

// Sized by PAGE_COUNT because the map's last page, 100, has a palette too.
inline constexpr auto PALETTES = byException<Palette, PAGE_COUNT>({
    {Palette::AceCombat, {5, 11, 17, 23, 28, 34, 38, 43, 47, 53, 57, 63, 67, 73, 77, 82, 86, 92, 99, 100}},
    {Palette::Night, {13, 42}},
    {Palette::GoldBonus, {7, 52, 79}},
    {Palette::VioletBonus, {20, 61, 89}},
    {Palette::Airliner, {31, 71}},
});

inline constexpr std::string_view OPENING_SET[] = {"bomber0", "fighters01246"};
inline constexpr std::string_view EARLY_SET[] = {"bomber1", "fighters01246"};
inline constexpr std::string_view MIDDLE_SET[] = {"bomber1", "fighters34567"};
inline constexpr std::string_view LATE_SET[] = {"bomber2", "fighters34567"};
inline constexpr std::string_view EARLY_AIRLINER_SET[] = {"airliner", "fighters01246"};
inline constexpr std::string_view LATE_AIRLINER_SET[] = {"airliner", "fighters34567"};
inline constexpr std::string_view MINELAYER_SET[] = {"bomber3"};
inline constexpr std::string_view ZEPPELIN_SET[] = {"zeppelin_fighter4"};
inline constexpr std::string_view CRUISE_ROCKET_SET[] = {"cruiserockets"};

inline constexpr auto SUB_DIRS = byStretch<SubDirs>({
    {0, OPENING_SET},
    {20, MINELAYER_SET},
    {21, OPENING_SET},
    {25, EARLY_SET},
    {31, EARLY_AIRLINER_SET},
    {32, MIDDLE_SET},
    {52, ZEPPELIN_SET},
    {53, MIDDLE_SET},
    {61, CRUISE_ROCKET_SET},
    {62, MIDDLE_SET},
    {68, LATE_SET},
    {71, LATE_AIRLINER_SET},
    {72, LATE_SET},
    {79, MINELAYER_SET},
    {80, LATE_SET},
    {89, CRUISE_ROCKET_SET},
    {90, LATE_SET},
});

// clang-format off
// {count, price}, ten days to a line.
inline constexpr std::array<DayCrates, DAY_COUNT> CRATES{{
    {1, 10},  {2, 10},  {3, 10},  {3, 10},  {3, 10},  {2, 20},  {3, 10},  {2, 20},  {2, 20},  {2, 30},
    {4, 20},  {3, 20},  {2, 40},  {3, 30},  {5, 20},  {2, 50},  {2, 50},  {4, 30},  {4, 30},  {3, 40},
    {3, 50},  {3, 50},  {5, 30},  {3, 50},  {3, 60},  {3, 60},  {4, 50},  {4, 50},  {3, 70},  {4, 50},
    {4, 60},  {3, 80},  {2, 120}, {3, 80},  {3, 90},  {3, 90},  {3, 90},  {4, 70},  {2, 150}, {3, 110},
    {4, 80},  {4, 90},  {3, 120}, {3, 120}, {3, 130}, {4, 100}, {3, 130}, {2, 210}, {4, 110}, {3, 150},
    {2, 230}, {4, 120}, {5, 100}, {3, 160}, {3, 170}, {5, 100}, {4, 130}, {3, 180}, {4, 140}, {3, 190},
    {5, 110}, {4, 150}, {4, 150}, {4, 150}, {3, 210}, {4, 160}, {3, 220}, {4, 170}, {5, 140}, {3, 230},
    {3, 240}, {4, 180}, {4, 180}, {3, 250}, {4, 190}, {4, 200}, {4, 200}, {3, 270}, {5, 170}, {4, 210},
    {4, 210}, {5, 170}, {4, 220}, {3, 300}, {4, 230}, {3, 310}, {4, 240}, {4, 240}, {3, 330}, {5, 200},
    {3, 340}, {5, 200}, {4, 260}, {3, 350}, {3, 360}, {3, 360}, {4, 270}, {5, 220}, {5, 230}, {1, 1140},
}};

// {bombs, {days}}
inline constexpr auto GROUND_STRENGTH = byException<int>({
    {50, {68}},
    {70, {3, 72}},
    {90, {6, 37, 78}},
    {100, {51, 81, 84}},
    {110, {25, 75}},
    {140, {14}},
    {150, {18, 29, 33, 41, 45}},
    {160, {58}},
    {170, {10, 22}},
    {180, {62, 65}},
    {200, {48, 55}},
});
// clang-format on

inline constexpr auto SHELLS = byException<std::optional<ShellsLevelData>>({
    {ShellsLevelData{.incLim = 140, .isLeadCtrl = true}, {7}},
    {ShellsLevelData{.incLim = 240}, {16}},
    {ShellsLevelData{.incLim = 220}, {26, 37}},
    {ShellsLevelData{.incLim = 200}, {46, 55, 65}},
    {ShellsLevelData{.incLim = 180}, {75}},
    {ShellsLevelData{.incLim = 160}, {84}},
});

// Holds days, not a value for each day. In Formations.cpp these are the days with a jet engine,
// Fighter5 or Fighter7 in a flight, plus 61, 89 and 99, which have no plan there, so a change to a
// plan may need one here.
inline constexpr std::array JET_DAYS{17, 23, 28, 34, 38, 43, 47, 53, 57, 61, 63, 66, 67, 70, 71, 73, 74, 75,
                                     76, 77, 80, 82, 83, 84, 85, 86, 88, 89, 90, 92, 93, 94, 95, 96, 98, 99};

// Days with a bomber or the Minelayer in their plan, plus the airliner days 31 and 71 and the
// zeppelin day 52. Days 71, 75, 84 and 94 are in JET_DAYS as well.
inline constexpr std::array BOMBER_DAYS{3,  6,  10, 14, 18, 20, 22, 25, 29, 31, 33, 37, 41, 45, 48, 51, 52,
                                        55, 58, 62, 65, 68, 71, 72, 75, 78, 79, 81, 84, 87, 91, 94, 97};

} // namespace qv::dayTables
