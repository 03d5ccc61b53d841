#pragma once

#include "app/Campaign.h"
#include "app/EnemyEntry.h"

#include <array>
#include <vector>

namespace qv {

// Each day's enemies in their order of entry.
using Formations = std::array<std::vector<EnemyEntry>, PAGE_COUNT>;

// Start positions are measured from the screen's edges, so the table is built for one screen size.
Formations buildFormations(int halfStageWidth, int halfStageHeight);

} // namespace qv
