#pragma once

#include "ordnance/FreeFall.h"
#include "ordnance/Ordnance.h"

namespace qv {

// A bomber's bomb. It costs the ground a unit of health, and once armed it destroys the player on contact.
class Bomb : public Ordnance {
public:
    // The type chooses the pictures: 0 for the light bombers' bombs, 1 for the heavy bomber's.
    explicit Bomb(int type);

    void init(const BombDropData& drop);

private:
    void fall();
    void flutter();
    void spreadRing();
    void placeAirframe();
    void onWorldMoved(Point shift);
    void onGameOver() { isGameOver = true; }
    void onHit(const Hit& hit) override;
    void blowUp();

    Ref<Image> wing0;
    Ref<Image> wing1;
    Ref<Image> circle;
    FreeFall freeFall;
    double rotSpeed = 0;
    double dWingScale = 0;
    int frCnt = 0; // counts up to the arming
    Heading push;  // of what hit it
    double displSpeed = 0;
    bool isGameOver = false;
};

} // namespace qv
