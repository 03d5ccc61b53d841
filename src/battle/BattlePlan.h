#pragma once

#include "app/Campaign.h"
#include "app/EnemyEntry.h"

#include <optional>
#include <vector>

namespace qv {

// What the lower layer builds before the first frame.
struct BottomPools {
    int machineGunShardsNum = 0;
    int smokesNum = 0;
    int trailsNum = 0;
    int explosionTracesNum = 0;
    int bombsNum = 0;
    int bombType = 0; // 1 for the heavy bomber's
    int shellsNum = 0;
    std::optional<int> cruiseRocketsID; // the wave's variant
    bool isNuclearBomb = false;
    bool isFau2 = false;
    int boostersNum = 0;
};

// What the upper layer builds.
struct TopPools {
    int machineGunBulletsNum = 0;
    int arrowsNum = 0;
    int rocketsNum = 0;
    int boosterMoneyNum = 0;
    int boosterArrowID = 0; // the arrows from here on are the crates'
};

// All that follows from a day's tables, its formation and the player's loadout.
struct BattlePlan {
    BattlePlan(int day, const std::vector<EnemyEntry>& records);

    bool is(LevelKind kind) const { return type.kind == kind; }
    bool isFinalDay() const { return level == FINAL_DAY; }
    bool isNight() const { return palette == Palette::Night; }
    // These days end in a fade; the others slide away.
    bool endsInFade() const { return isNight() || is(LevelKind::Airliner); }

    int level;
    LevelType type;
    Palette palette;
    DayCrates crates;
    std::optional<ShellsLevelData> flak;
    int allEnemiesNum = 0;
    int trunksNum = 0;       // the enemies' guns
    int groupBombersNum = 0; // bombers other than the minelayer; their records come first
    bool isLeaded = false;   // fighters beyond the screen make for the bombers
    int groundStrength = 0;  // bombs or cruise rockets that lose the day; 0 if the ground is not at stake
    BottomPools bottom;
    TopPools top;

private:
    void planBottom(const std::vector<EnemyEntry>& records);
    void planTop(const std::vector<EnemyEntry>& records);
};

} // namespace qv
