#pragma once

#include "player/Parachute.h"
#include "world/EdgeArrow.h"
#include "world/Pool.h"
#include "world/SmoothingFilter.h"

namespace qv {

// A crate of money or health under a parachute. Its position is the canopy's, about which it sways.
class Booster : public Pooled {
public:
    Booster();

    void init(const BoosterData& drop);

    Point boxPoint() const;
    bool holdsHealth() const { return type == BoosterType::Health; }
    bool isInPlay() const { return !isPicked && !isGameOver; }

private:
    void toss(const BoosterData& drop);
    void onFrame();
    void fall();
    void sway();
    void reportArrow();
    void followWorld(const MCMovedData& shift);
    void pick();
    void onBoosterPicked(const PickedData& picked);
    void pushAwayFrom(const Point& centre);
    void onGameOver();
    void onRemovedFromStage() override;

    bool isOpen() const { return frCnt > frCntOpen; }

    Ref<Node> container;
    Ref<Parachute> parachute;
    Ref<Image> booster0; // the money box
    Ref<Image> booster1; // the health box
    EdgeArrow arrow{*this, 0};

    BoosterType type = BoosterType::Money;
    int money = 0;
    int frCnt = 0;
    int frCntOpen = 0;
    double dX = 0;
    double dY = 0;
    double speedY = 0; // under the open canopy
    Point push;        // from a blast or a pick, pixels a frame
    SmoothingFilter rotArr;
    int leftBorderX = 0; // it never drifts or sinks out of reach
    int bottomBorderY = 0;
    int framesToChainPick = 0; // 0 when none is due
    int pickedFrCnt = 0;
    bool isPicked = false;
    bool isGameOver = false;
};

} // namespace qv
