#pragma once

#include "display/Event.h"

#include <optional>

// The battle's event bus. Points are in scene coordinates (origin at the screen centre, y down), speeds
// in pixels a frame, and headings in radians, clockwise from straight up.

namespace qv {

enum class BattleResult {
    AircraftLost = 0,
    EnemiesBeaten = 1,
    AirlinerLost = 2,
    ZeppelinBeaten = 3,
    GroundLost = 4,
    Skipped = 7, // also the nuclear ending
};

enum class Side { Player, Enemy };

using MCMovedData = Point;     // how far the world moves this frame
using GameMovedData = Point;   // how far the battle scene moves this frame
using TouchTargetData = Point; // the aim marker, before it is held on the screen
using ExplosionData = Point;
using HeartData = Point;
using CenterData = Point;
using ParachuteBombDropData = Point;
using ParachuteBombMovedData = Point;

struct FiredData {
    Side owner = Side::Enemy;
    double heading = 0;
    Point muzzle;
    double sin = 0; // of the heading
    double cos = 0;
    double rnd = 0;           // shared by all guns of one shot
    double extraDistance = 0; // the bullet starts this much further ahead: the shooter's share
    int damage = 1;
    double gunExtraDistance = 0; // and the single gun's
    double rocketSpeed = 0;
};

// A bullet or a rocket in flight.
struct ProjectileData {
    Point tip;
    Point origin; // a bullet's muzzle; where a rocket was a few frames ago
    double heading = 0;
    int damage = 0;
};
using BulletMovedData = ProjectileData;
using RocketMovedData = ProjectileData;

struct HitData {
    Point point; // of the last bullet hit; with x = 0 no debris is shown
    double heading = 0;
    int shards = 10;
    double healthLost = 0; // as a fraction of the sender's total; 0 from the player's side
};

struct SmokeData {
    Point point;
    double shade = 0; // 0..1: the healthier the sender, the larger and shorter-lived the puff
    double rnd = 0;
    double scale = 0;
    double growth = 0;
    Point drift;
};

struct TrailData {
    double rotation = 0;
    Point wingtip;
};

enum class BoosterType { Money, Health };
enum class TossStyle { High, Flat };

struct BoosterData {
    Point point;
    int money = 0;
    int sign = 1; // the side to which the crate is tossed
    BoosterType type = BoosterType::Money;
    TossStyle toss = TossStyle::High;
};

struct PickedData {
    Point point;
    BoosterType type = BoosterType::Money;
    int money = 0;
};

struct ArrowData {
    int slot = 0;
    std::optional<double> angle; // none hides the arrow
    Point point;
    bool isFinal = false; // hidden for the rest of the battle
};

struct JetEngineData {
    double rotation = 0;
    Point point;
    double spin = 0;
    double sideDecay = 0;
    double fallAcceleration = 0;
};

struct BombDropData {
    Point point;
    Point velocity;
    int bomberID = 0;
    bool isEndOfRun = false; // no bomb: the bomber gives up the bomb stream
};

struct NuclearBombDropData {
    Point point;
    Point velocity;
    double rotation = 0;
    int wingsFrame = 0;
};

struct LaunchedData {
    double y = 0;
    int number = 0; // within the wave
};

// The world and the scene
inline constexpr Event<MCMovedData> MC_MOVED{"MCMoved"};
inline constexpr Event<MCMovedData> MC_LANDING{"MCLanding"};
inline constexpr Event<GameMovedData> GAME_MOVED{"gameMoved"};
inline constexpr Event<TouchTargetData> TOUCH_TARGET_MOVED{"touchTargetMoved"};
inline constexpr Event<BattleResult> GAME_OVER{"gameOver"};
inline constexpr Event<> GAME_OVER0{"gameOver0"};
inline constexpr Event<double> SHAKE{"shake"};
inline constexpr Event<ArrowData> OUT_OF_BOUNDS{"outOfBounds"};

// Guns and rockets. Whoever takes a projectile stops its event.
inline constexpr Event<FiredData> MACHINE_GUN_FIRED{"machineGunFired"};
inline constexpr Event<BulletMovedData> MC_BULLET_MOVED{"MCMachineGunBulletMoved"};
inline constexpr Event<BulletMovedData> ENEMY_BULLET_MOVED{"EnemyMachineGunBulletMoved"};
inline constexpr Event<HitData> MACHINE_GUN_HIT{"machineGunHit"};
inline constexpr Event<FiredData> ROCKET_LAUNCHED{"rocketLaunched"};
inline constexpr Event<RocketMovedData> ROCKET_MOVED{"rocketMoved"};
inline constexpr Event<> MCROCKET_EXPLODED{"mcrocketExploded"};

// Effects and crates
inline constexpr Event<ExplosionData> EXPLOSION{"explosion"};
inline constexpr Event<ExplosionData> MC_EXPLOSION{"MCExplosion"};
inline constexpr Event<SmokeData> SMOKE_EMITTED{"smokeEmitted"};
inline constexpr Event<TrailData> TRAIL_EMITTED{"trailEmitted"};
inline constexpr Event<BoosterData> BOOSTER_DROPPED{"boosterDropped"};
inline constexpr Event<PickedData> BOOSTER_PICKED{"boosterPicked"};
inline constexpr Event<JetEngineData> JET_ENGINE_DROPPED{"jetEngineDropped"};
inline constexpr Event<HeartData> HEART_DROPPED{"heartDropped"};

// Ordnance
inline constexpr Event<BombDropData> BOMB_DROPPED{"bombDropped"};
inline constexpr Event<NuclearBombDropData> NUCLEAR_BOMB_DROPPED{"nuclearBombDropped"};
inline constexpr Event<ParachuteBombDropData> PARACHUTE_BOMB_DROPPED{"parachuteBombDropped"};
inline constexpr Event<ParachuteBombMovedData> PARACHUTE_BOMB_MOVED{"parachuteBombMoved"};
inline constexpr Event<LaunchedData> LAUNCHED{"launched"};
inline constexpr Event<> FIRED{"fired"};
inline constexpr Event<> TARGET_REACHED{"targetReached"};
inline constexpr Event<> BOMB_EXPLODED{"bombExploded"};
inline constexpr Event<> GROUND_REACHED{"groundReached"};
inline constexpr Event<> CRUISE_ROCKET_EXPLODED{"cruiseRocketExploded"};
inline constexpr Event<> NUCLEAR_EXPLODED{"nuclearExploded"};

// What the fighters steer for
inline constexpr Event<CenterData> RECT_CENTER_MOVED{"rectCenterMoved"};
inline constexpr Event<CenterData> AIRLINER_MOVED{"moved"};
// The airliner's last report, when it has been shot down.
inline constexpr CenterData AIRLINER_GONE{0.31415, 0.31415};

// Broadcast down a subtree
inline constexpr Event<> STOP_MOVING{"stopMoving"};

} // namespace qv
