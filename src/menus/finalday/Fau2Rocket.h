#pragma once

#include "menus/finalday/Fau2JetStream.h"

namespace qv {

// Climbs from the rocket when there is nothing more to see.
inline constexpr Event<> FAU2_FLIGHT_OVER{"fau2FlightOver"};

// The great rocket in flight. It scrolls the world past, burns out, and sheds its body.
class Fau2Rocket : public Node {
public:
    Fau2Rocket();

private:
    void fly();
    void burn();
    void shedBody();

    Ref<Node> body;
    Ref<Fau2JetStream> jetStream;
    Ref<Node> nozzleGlow;
    int frCnt = 0;
    double bodySp = 0.1;       // px a frame
    double bodyRotSp = 0.0005; // rad a frame
};

} // namespace qv
