#pragma once

#include <vector>

namespace qv {

struct ZeppelinWave {
    int countdown = 0;      // frames after the wave before
    std::vector<int> spots; // of the fighters that it launches
};

struct ZeppelinVariant {
    int totalHealth = 0;
    double launchBelow = 0; // the share of its health under which the first wave goes at once
    std::vector<ZeppelinWave> waves;
};

const ZeppelinVariant& zeppelinVariantOf(int id);

} // namespace qv
