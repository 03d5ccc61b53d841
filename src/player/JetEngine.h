#pragma once

#include "display/Image.h"
#include "world/Events.h"

namespace qv {

// A burnt-out booster: it slides clear of the aircraft and tumbles off the screen.
class JetEngine : public Node {
public:
    explicit JetEngine(const JetEngineData& data);

private:
    void fall();
    void followWorld(const MCMovedData& shift);

    JetEngineData drop;
    Ref<Image> engine;
    double slideSpeed;
    Point velocity;
    bool hasAircraftSpeed = false;
};

} // namespace qv
