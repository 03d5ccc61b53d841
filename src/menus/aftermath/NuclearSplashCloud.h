#pragma once

#include "menus/map/LevelCloud.h"

namespace qv {

// A low cloud that sweeps in from behind the viewer and settles at the mushroom's foot.
class NuclearSplashCloud : public Node {
public:
    NuclearSplashCloud(const CloudXYEntry& entry, Color color, int variant);

private:
    void settle();

    Point rest;
    double k;
};

} // namespace qv
