#pragma once

#include "app/DayTables.h"

#include <array>

namespace qv {

// The tables that Root carries: Root::INCOME[day], Root::MC_PRICE[model].
struct Tables {
    // By day.
    static constexpr auto& INCOME = dayTables::INCOME; // of a first win, the crates' share included
    static constexpr auto& LEVEL_TYPE_ARR = dayTables::TYPES;
    static constexpr auto& SUB_DIRS_ARR = dayTables::SUB_DIRS;
    static constexpr auto& BOOSTERS_NUM_AND_PRICE_ARR = dayTables::CRATES;
    static constexpr auto& SHELLS_ARR = dayTables::SHELLS;
    static constexpr auto& BOMBS_GROUND_REACHED_LIM_ARR = dayTables::GROUND_STRENGTH;
    static constexpr auto& LEVELS_COLOR_ID_ARR = dayTables::PALETTES; // the last page has one too

    // The days that need the jet loop and the heavy-engine loop.
    static constexpr auto& JET_LEVELS_ARR = dayTables::JET_DAYS;
    static constexpr auto& BOMBER_LEVELS_ARR = dayTables::BOMBER_DAYS;

    // By palette.
    static constexpr std::array<SkyColors, 6> COLORS_ARR{{
        {.top = 0x00459D, .clouds = 0x1972C6, .bottom = 0x339FF0},
        {.top = 0x8F0119, .clouds = 0xC6190D, .bottom = 0xFE3102},
        {.top = 0x000000, .clouds = 0x000000, .bottom = 0x000000},
        {.top = 0x935B00, .clouds = 0xC8941E, .bottom = 0xFECD3D},
        {.top = 0x6F226A, .clouds = 0x9D3B99, .bottom = 0xCC55C9},
        {.top = 0x008484, .clouds = 0x12AEAE, .bottom = 0x24D9D9},
    }};

    static constexpr const SkyColors& colorsOf(Palette palette) {
        return COLORS_ARR[static_cast<int>(palette)];
    }

    // By aircraft model.
    static constexpr std::array MC_PRICE{0, 400, 4000, 10000};

    // The price of the next one, by the number already owned.
    static constexpr std::array MACHINE_GUNS_COUNT_PRICE{0, 2000, 8000, 20000};
    static constexpr std::array ROCKETS_COUNT_PRICE{400, 700, 1000, 1500, 2500, 3000, 4000, 5000, 6000, 7000};
    static constexpr std::array JETS_COUNT_PRICE{10000, 20000};

    // By rate-of-fire level: its price, and the frames between two shots.
    static constexpr std::array MACHINE_GUNS_RATE_OF_FIRE_PRICE{0,    20,   40,   80,   200,  300,  400,
                                                                500,  800,  900,  1000, 1200, 1300, 1500,
                                                                2000, 2500, 3000, 4000, 5000, 6000, 8000};
    static constexpr std::array MACHINE_GUNS_RATE_OF_FIRE_ARR{15, 13, 11, 10, 9, 9, 8, 8, 7, 7, 6,
                                                              6,  6,  5,  5,  5, 5, 5, 5, 5, 5};

    // The most that the hangar sells.
    static constexpr int MAX_MC_TYPE = MC_PRICE.size() - 1;
    static constexpr int MAX_MACHINE_GUNS = MACHINE_GUNS_COUNT_PRICE.size();
    static constexpr int MAX_RATE_OF_FIRE_INC = MACHINE_GUNS_RATE_OF_FIRE_ARR.size() - 1;
    static constexpr int MAX_ROCKETS = ROCKETS_COUNT_PRICE.size();
    static constexpr int MAX_JETS = JETS_COUNT_PRICE.size();
};

} // namespace qv
