/*
 * Lays out a day's enemies in list order, carrying position and size from each entry to the next.
 * A wingman steps back from the one ahead at the same size; any other entry opens a smaller
 * formation.
 */
#include "menus/map/DayPreview.h"

#include "menus/map/DayEnemy.h"

namespace qv {

namespace {

constexpr double WINGMAN_STEP = 15;   // px back and up
constexpr double BOMBER_ROOM = 1.5;   // a bomber's wingman keeps further off
constexpr double FORMATION_STEP = 90; // px back
constexpr double FORMATION_SHRINK = 0.8;
constexpr double FORMATION_SINK = 0.6;
constexpr double MIDDLE_Y = -30;

bool isWingman(const EnemyEntry& entry, const EnemyEntry& ahead) {
    const bool isEscort = isFighter(entry.kind) && !isFighter(ahead.kind);
    return entry.entryHealth == ahead.entryHealth + 1 && !isEscort;
}

} // namespace

DayPreview::DayPreview(std::span<const EnemyEntry> enemies, int sign, bool isNuclear) {
    Point at;
    double size = 1;
    const EnemyEntry* ahead = nullptr;
    for (const EnemyEntry& entry : enemies) {
        if (ahead && isWingman(entry, *ahead)) {
            const double step = WINGMAN_STEP * size * (isFighter(ahead->kind) ? 1 : BOMBER_ROOM);
            at = at - Point{step * sign, step};
        } else if (ahead) {
            // With sign 1, a lone leader at (0, 0) is followed by one of size 0.8 at (-72, -12),
            // then one of size 0.64 at (-129.6, -19.2 * 0.375), that is y = -7.2.
            size *= FORMATION_SHRINK;
            at.y = at.y == 0 ? -WINGMAN_STEP * size : at.y * FORMATION_SINK;
            at.x -= FORMATION_STEP * size * sign;
        }
        add<DayEnemy>(entry.kind, at, size, sign, isNuclear);
        ahead = &entry;
    }
    moveTo({-at.x / 2, MIDDLE_Y + height() / 2});
}

} // namespace qv
