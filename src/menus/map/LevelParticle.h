#pragma once

#include "menus/map/Drifter.h"

namespace qv {

// A mote of dust that blows across a page.
class LevelParticle : public Drifter {
public:
    explicit LevelParticle(double wind);

private:
    void init();
    void drift();

    double dX;
};

} // namespace qv
