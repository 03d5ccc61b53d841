#pragma once

#include "app/EnemyEntry.h"
#include "display/Node.h"

#include <span>

namespace qv {

// A day's enemies in silhouette. Each formation trails behind and above its leader, and each is smaller and
// further back than the one before.
class DayPreview : public Node {
public:
    DayPreview(std::span<const EnemyEntry> enemies, int sign, bool isNuclear);
};

} // namespace qv
