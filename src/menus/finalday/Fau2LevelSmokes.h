#pragma once

#include "menus/finalday/Fau2LevelSmoke.h"

namespace qv {

// A jet of smoke from under the launch pad.
class Fau2LevelSmokes : public Node {
public:
    explicit Fau2LevelSmokes(double heading);

private:
    void puff();

    Pool<Fau2LevelSmoke> smokesArr;
    int frCnt = 0;
};

} // namespace qv
