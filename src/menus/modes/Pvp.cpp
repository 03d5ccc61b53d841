#include "menus/modes/Pvp.h"

#include "menus/map/Day.h"

namespace qv {

namespace {

// The days that lend their skies: a blue one whose enemies fly right, and a red one whose enemies fly left.
constexpr int LEFT_DAY = 0;
constexpr int RIGHT_DAY = 5;

} // namespace

Pvp::Pvp() : LockedMode(GameMode::Duel) {
    content->add<Day>(LEFT_DAY, Place::Left);
    content->add<Day>(RIGHT_DAY, Place::Right);
    content->addCentred<MenuImage>(TITLE_AT, "UI_pvpLabel_x3");
    Root::sounds->startLevels();
}

} // namespace qv
