#pragma once

#include "menus/finalday/Fau2LevelRocket.h"

namespace qv {

class Day;

// The launch site on the final day's page, and the launch that the fight button sets off.
class Fau2Level : public Node {
public:
    explicit Fau2Level(Day& host);

    void start();

private:
    void addFarRidge(Point origin);
    void addNearTower(Point origin);
    void addPad(Point origin);

    void launch();
    void ignite();
    void shake();
    void sinkLandscape();

    Day& page;
    double restY;

    // From far to near.
    Ref<Node> layer0; // a hill in the haze
    Ref<Node> layer1; // the haze
    Ref<Node> layer2; // a ridge with more rockets
    Ref<Node> layer3; // the service tower
    Ref<Fau2LevelRocket> fau2Rocket;
    Ref<Node> layer4; // the pad's own hill
    Ref<Node> smokes;
    Ref<Node> smokeLeft;
    Ref<Node> smokeRight;

    int frCnt = 55;
    double shakeK = 4; // the shake's full range, px
    double incY = 0.1; // how fast the landscape sinks, px a frame
};

} // namespace qv
