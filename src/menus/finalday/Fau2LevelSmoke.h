#pragma once

#include "world/Pool.h"

namespace qv {

// One puff of the launch: it shoots out, swells and thins away.
class Fau2LevelSmoke : public Pooled {
public:
    Fau2LevelSmoke();

    // One random number decides its reach, size and spin.
    void init(double rnd);

private:
    void onRemovedFromStage() override { endUse(); }
    void billow();

    double ySt = 0; // where it is heading
    double rotInc = 0;
};

} // namespace qv
