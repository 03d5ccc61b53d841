#pragma once

#include "display/Image.h"
#include "world/SmoothingFilter.h"

namespace qv {

class Parachute;

// A mine under its canopy. The node stands on the mine's place in the field; what is seen hangs somewhere
// near it, sinking and swaying by itself.
class ParachuteBomb : public Node {
public:
    enum class Origin { Lattice, Dropped };

    explicit ParachuteBomb(Origin mineOrigin);

    // Hangs it anew around its place.
    void init();
    // The blast of a neighbour blows it away, harmless. One that has only just been dropped falls on.
    void scatter();
    void removeBombAndSling();

    // Where the mine itself hangs.
    Point minePoint() const;
    // It has been dropped, and its canopy is not open yet.
    bool isFalling() const { return frCnt < frCntLim; }

    bool isDesapeared = false; // it goes for good once it is off the screen

private:
    Point canopyPoint() const;

    void onFrame();
    void fallFromBomber();
    void sway();
    void flyOff();
    void onWorldMoved(Point shift);
    void reportIfNear();
    bool isOffScreen() const;

    Origin origin;
    Ref<Parachute> container;
    Ref<Image> bomb;
    SmoothingFilter rotArr;
    int frCnt = 0;    // since the drop
    int frCntLim = 0; // when a dropped mine's canopy opens
    double dX = 0;    // a dropped mine's drift to the left
    double dY = 0;
    double ySpeedContainer = 0;
    double ySpeedContainer0 = 0; // its limit
    int flyApartCnt = 0;         // frames since it was scattered; 0 at rest
    double decXY = 0;            // the speed at which it flies off
    double containerAtan2 = 0;   // and the direction
};

} // namespace qv
