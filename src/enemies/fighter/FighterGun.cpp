/*
 * Tells where each kind's guns sit across the wing at a given bank. A gun holds a function instead
 * of a number, because the sideways offset shrinks and grows as the aircraft rolls. fireBurst
 * calls it for each gun of the span.
 */
#include "enemies/fighter/FighterGun.h"

#include "world/Roll.h"

#include <array>

namespace qv {
namespace {

constexpr double RADIANS_PER_BANK = 0.0524;
constexpr double FIGHTER5_GUN_REACH = 10;
constexpr double FIGHTER7_GUN_REACH = 8;

const RollTable fighter7MachineGun0XArr(
    FULL_ROLL.frames, [](int frame) { return -FIGHTER7_GUN_REACH * std::sin(FULL_ROLL.angleAt(frame)); },
    {{0, 0}, {10, -3.65}, {20, -6.35}, {29, -8}, {59, 0}, {70, 3.85}, {89, 8}, {119, 0}},
    {-FIGHTER7_GUN_REACH, FIGHTER7_GUN_REACH});

double onAxis(double /*bank*/) {
    return 0;
}

template <int side>
double inFighter5Wing(double bank) {
    // At bank 30 the sine is about 1, so the guns are 10 to either side; at bank 0 both lie on the
    // axis.
    return side * FIGHTER5_GUN_REACH * std::sin(bank * RADIANS_PER_BANK);
}

template <int side>
double inFighter7Wing(double bank) {
    // The table is for side -1, and the other side mirrors it: -8 becomes 8.
    return -side * fighter7MachineGun0XArr[rollFrame(bank)];
}

constexpr std::array<FighterGun, 1> NOSE_GUN{{{onAxis}}};
constexpr std::array<FighterGun, 3> FIGHTER5_GUNS{
    {{onAxis, 4}, {inFighter5Wing<-1>, -2}, {inFighter5Wing<1>, -2}}};
constexpr std::array<FighterGun, 2> FIGHTER7_GUNS{{{inFighter7Wing<-1>}, {inFighter7Wing<1>}}};

} // namespace

std::span<const FighterGun> fighterGunsOf(EnemyKind kind) {
    switch (kind) {
    case EnemyKind::Fighter5: return FIGHTER5_GUNS;
    case EnemyKind::Fighter7: return FIGHTER7_GUNS;
    default: return NOSE_GUN;
    }
}

} // namespace qv
