#pragma once

#include "display/MovieClip.h"
#include "world/GaugeFade.h"

#include <vector>

namespace qv {

// The ring that springs up around a large aircraft after a hit. It empties segment by segment, for good.
class HealthCircleBomber : public Node {
public:
    enum class Type { TwinBomber, FourEngineBomber, Airliner, HeavyBomber, Minelayer };

    HealthCircleBomber(Type type, double kHealth);

    void init(double kHealth);

private:
    int lostSteps(double kHealth) const;
    void empty(int lost);
    void springAndFade();

    Type type;
    std::vector<Ref<MovieClip>> segments;
    int firstSegment = 0; // those before it have run empty
    GaugeFade fade;
    double scaleSpeed = 0;
};

} // namespace qv
