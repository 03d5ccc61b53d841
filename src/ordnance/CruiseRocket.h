#pragma once

#include "ordnance/Ordnance.h"
#include "world/EdgeArrow.h"
#include "world/Weave.h"

namespace qv {

// One rocket of a wave that crosses the sky from right to left. It launches the next one as it comes on
// screen; shooting down the last wins the day, and one that gets away hits the ground.
class CruiseRocket : public Ordnance {
public:
    // The variant of a rocket that is built because the pool is empty.
    static constexpr int SPARE_VARIANT = 2;

    // The wave's variant, 0 to 3: the higher, the longer and the denser.
    explicit CruiseRocket(int id);

    void init(const LaunchedData& launch);

private:
    struct Variant {
        double dX;        // the start, beyond the right edge
        double dY;        // the next rocket's start, above or below the centre line
        int rocketCntMax; // the last rocket's number
    };

    static constexpr std::array<Variant, 4> VARIANTS{{
        {.dX = 220, .dY = 130, .rocketCntMax = 15},
        {.dX = 210, .dY = 140, .rocketCntMax = 20},
        {.dX = 200, .dY = 150, .rocketCntMax = 22},
        {.dX = 190, .dY = 160, .rocketCntMax = 25},
    }};

    bool isLast() const { return rocketCnt0 >= variant.rocketCntMax; }

    void onFrame();
    void enter();
    void comeOnScreen();
    void launchNext(double offset);
    void fly();
    void limitClimb();
    void showBank(int frame);
    void advance();
    void reportToSound() const;
    void onWorldMoved(Point shift);
    void escape();
    void onGameOver();
    void onHit(const Hit& hit) override;
    void blowUp();
    void dropCrates();
    void silenceEngine();
    void onRemovedFromStage() override;

    Variant variant;
    Ref<MovieClip> body;
    Ref<MovieClip> jetStream;
    Weave weave;
    EdgeArrow arrow;
    Point lead;
    double speed = 0;
    int rocketCnt0 = 0;         // its own number in the wave
    int rocketCnt = 0;          // one more once it has launched the next
    bool isSecond = false;      // it has come on screen
    bool isDeletedEnemy = true; // its engine is not among the jets that are heard
    bool isGameOver = false;
};

} // namespace qv
