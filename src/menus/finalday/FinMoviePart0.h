#pragma once

#include "menus/finalday/Pigeon.h"
#include "player/MCLanding.h"
#include "world/Events.h"

#include <vector>

namespace qv {

// The way home after the last battle: a dive through the clouds, and a glide past two towers.
// It plays once it is added to the battle scene, whose sky and clouds are its backdrop.
class FinMoviePart0 : public Node {
public:
    FinMoviePart0();

private:
    void addFarTower();
    void addNearTower();

    void onAddedToStage() override;
    void play();
    void takeCue();
    void fadeToFinale();
    void passTowers(const MCMovedData& shift);

    Ref<Node> layer0; // the dusk over the ground
    Ref<Node> layer1; // the far tower
    Ref<MCLanding> mcLanding;
    Ref<Node> layer2; // the near tower
    std::vector<Ref<Pigeon>> pigeonsArr;

    int frCnt = 30;
    double speed = 0.5; // of the dive, px a frame
};

} // namespace qv
