#pragma once

#include "menus/finale/MCNew.h"
#include "menus/finale/MCOld.h"

namespace qv {

class Day;

// Climbs from the finale as the jet leaves the ground.
inline constexpr Event<> FINALE_OVER{"finaleOver"};

// The finale: the pilot lands on a bridge in the evening sun, walks over to a new jet, and takes off again.
class TheEnd : public Node {
public:
    explicit TheEnd(Day& host);

private:
    void addSky();
    void addSun();

    // The first phase.
    void arrive();
    void takeCue();
    void glideIn();
    void rollOut();
    void followPilot();
    void comeToRest();
    void scrollWithArrival();

    // The second.
    void beginTakeOff();
    void takeOff();

    void scrollBridge(double factor);

    Day& page;
    Ref<Node> sun;
    Ref<Node> text;
    Ref<MCOld> mc;
    Ref<MovieClip> pilot;
    Ref<Node> bridgeLine;
    Ref<Node> bridge;
    Ref<MCNew> mcNew;

    int frCnt = 0;                // in the current phase
    double speed = 2.5;           // of the view along the bridge, px a frame
    double incMCY = 0.005;        // how fast the old aircraft sinks, px a frame
    double mcNewYSpeed = 0;       // px a frame
    double mcNewRotSpeed = 0.002; // rad a frame
};

} // namespace qv
