#pragma once

#include "menus/finalday/Fau2JetStream.h"
#include "world/Events.h"

namespace qv {

// The second rocket, far off in the flight scene.
class Fau2FarRocket : public Node {
public:
    Fau2FarRocket();

private:
    void fly();
    void followWorld(const MCMovedData& shift);

    Ref<Fau2JetStream> jetStream;
};

} // namespace qv
