#pragma once

#include "app/Global.h"

#include <span>

namespace qv {

// In the order of the hangar's grid.
enum class UpgradeKind { Guns, RateOfFire, Rockets, Jets };

// One of the things that the hangar improves step by step.
struct UpgradeLine {
    UpgradeKind kind;
    int Global::*level;
    std::span<const int> prices; // of the next step, by level
    int shownAtLevelZero = 0;

    int number() const { return global.*level + shownAtLevelZero; }
    bool isAtMaximum() const { return global.*level >= std::ssize(prices); }
    int nextPrice() const { return isAtMaximum() ? prices.back() : prices[global.*level]; }
};

inline constexpr std::array<UpgradeLine, 4> UPGRADE_LINES{{
    {.kind = UpgradeKind::Guns,
     .level = &Global::MCMachineGunCount,
     .prices = Tables::MACHINE_GUNS_COUNT_PRICE},
    {.kind = UpgradeKind::RateOfFire,
     .level = &Global::machineGunRateOfFireInc,
     .prices = std::span(Tables::MACHINE_GUNS_RATE_OF_FIRE_PRICE).subspan(1),
     .shownAtLevelZero = 5},
    {.kind = UpgradeKind::Rockets, .level = &Global::MCRocketsCount, .prices = Tables::ROCKETS_COUNT_PRICE},
    {.kind = UpgradeKind::Jets, .level = &Global::jetsNum, .prices = Tables::JETS_COUNT_PRICE},
}};

} // namespace qv
