/*
 * Makes an icon for each weapon that could ever be owned, then on each frame eases the owned ones
 * toward their slots. The counts are read from global afresh each time, so a change there needs no
 * call to this class: the next icon starts to move and the row for the new count shifts the
 * others.
 */
#include "menus/hangar/Weapons.h"

#include "app/Global.h"
#include "menus/common/MenuImage.h"
#include "menus/common/Pose.h"

namespace qv {

namespace {

constexpr double EASING = 0.5; // of the way a frame

constexpr Point GUN_START{25, -57};
constexpr Point ROCKET_START{65, -24};
constexpr Point ENGINE_START{30, 5};

// The slot tables have a row for each number owned, from one up.
constexpr Point bulletsDataArr[Tables::MAX_MACHINE_GUNS][Tables::MAX_MACHINE_GUNS] = {
    {{0, -64}},
    {{-7, -64}, {7, -64}},
    {{-20, -57}, {0, -64}, {20, -57}},
    {{-25, -57}, {-7, -64}, {7, -64}, {25, -57}},
};

constexpr Point enginesDataArr[Tables::MAX_JETS][Tables::MAX_JETS] = {
    {{0, 5}},
    {{-30, 5}, {30, 5}},
};

// The rockets' x when there are two engines.
constexpr double rocketsDataArr[Tables::MAX_ROCKETS][Tables::MAX_ROCKETS] = {
    {0},
    {-5, 5},
    {-10, 0, 10},
    {-15, -5, 5, 15},
    {-45, -10, 0, 10, 45},
    {-55, -45, -5, 5, 45, 55},
    {-55, -45, -10, 0, 10, 45, 55},
    {-55, -45, -15, -5, 5, 15, 45, 55},
    {-65, -55, -45, -10, 0, 10, 45, 55, 65},
    {-65, -55, -45, -15, -5, 5, 15, 45, 55, 65},
};

constexpr double INNERMOST_ROCKET_X = 20;
constexpr double ROCKET_PITCH = 10;

// Counted from the left. With no engines on the wings the rockets fill them from the fuselage outward.
double rocketX(int index, int count) {
    if (global.jetsNum == Tables::MAX_JETS)
        return rocketsDataArr[count - 1][index];
    // An odd rocket goes to the left wing. With five, onTheLeft is 3 and the x values are -40,
    // -30, -20, 20 and 30.
    const int onTheLeft = (count + 1) / 2;
    if (index < onTheLeft)
        return -INNERMOST_ROCKET_X - ROCKET_PITCH * (onTheLeft - 1 - index);
    return INNERMOST_ROCKET_X + ROCKET_PITCH * (index - onTheLeft);
}

} // namespace

Weapons::Weapons()
    : guns(addIcons("UI_bullet_x3", Tables::MAX_MACHINE_GUNS, GUN_START)),
      rockets(addIcons("UI_rocket_x3", Tables::MAX_ROCKETS, ROCKET_START)),
      engines(addIcons("UI_jetEngine_x3", Tables::MAX_JETS, ENGINE_START)) {
    touchable = false;
    startFrames<&Weapons::easeIntoSlots>();
}

Weapons::Icons Weapons::addIcons(std::string_view texture, int count, Point start) {
    Icons icons(count);
    for (Ref<Node>& icon : icons) {
        icon = addCentred<MenuImage>(start, texture);
        // Zero width keeps an icon out of sight until its index falls below the owned count, since
        // only then does easeIntoSlots() touch it.
        icon->scaleX = 0;
        icon->scaleY = 0.5;
    }
    return icons;
}

// A count of zero skips its loop, so the row index count - 1 is never -1. A count above the
// table's size would fail at the icons' at().
void Weapons::easeIntoSlots() {
    for (int i = 0; i < global.MCMachineGunCount; ++i)
        easeToward(*guns.at(i), {bulletsDataArr[global.MCMachineGunCount - 1][i]}, EASING);
    for (int i = 0; i < global.MCRocketsCount; ++i)
        easeToward(*rockets.at(i), {{rocketX(i, global.MCRocketsCount), ROCKET_START.y}}, EASING);
    for (int i = 0; i < global.jetsNum; ++i)
        easeToward(*engines.at(i), {enginesDataArr[global.jetsNum - 1][i]}, EASING);
}

} // namespace qv
