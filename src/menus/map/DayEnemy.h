#pragma once

#include "app/EnemyEntry.h"
#include "menus/map/Drifter.h"

namespace qv {

// A far-off enemy seen from the side, with a contrail that grows behind it. The smaller, the fainter.
class DayEnemy : public Drifter {
public:
    // It faces right for a sign of 1 and left for -1. The minelayer has no silhouette.
    DayEnemy(EnemyKind kind, Point at, double size, int sign, bool isNuclear = false);

private:
    void growTrace();

    Ref<Node> bodyTrace;
    double bodyTraceWidthLim = 0;
};

} // namespace qv
