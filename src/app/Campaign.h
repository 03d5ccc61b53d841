#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qv {

inline constexpr int DAY_COUNT = 100;
inline constexpr int FINAL_DAY = 99;
inline constexpr int LAST_PAGE = 100; // the level map's page after the final day
inline constexpr int PAGE_COUNT = 101;
inline constexpr int CAMPAIGN_COMPLETE = 101; // levelLim once the final day is won
inline constexpr int MAX_STARS = 3;

enum class LevelKind { Plain, Tutorial, ParachuteBombs, Airliner, Zeppelin, CruiseRockets, Nuclear };

struct LevelType {
    LevelKind kind = LevelKind::Plain;
    int variant = 0; // of the mine field, the cruise-rocket wave or the zeppelin
};

enum class Palette { Ordinary, AceCombat, Night, GoldBonus, VioletBonus, Airliner };

struct SkyColors {
    std::uint32_t top = 0;
    std::uint32_t clouds = 0;
    std::uint32_t bottom = 0;
};

// The money crates hidden in a day's enemies.
struct DayCrates {
    int count = 0;
    int price = 0;
};

// The flak of a day.
struct ShellsLevelData {
    int incLim = 0;          // a shell is due every incLim + 1 frames
    bool isLeadCtrl = false; // the flak controller leads the day's fighter
};

// Names of folders in assets/textures/.
using SubDirs = std::span<const std::string_view>;

} // namespace qv
