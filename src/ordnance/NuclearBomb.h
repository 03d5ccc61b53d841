#pragma once

#include "ordnance/FreeFall.h"
#include "ordnance/Ordnance.h"

namespace qv {

// A falling nuclear bomb: the day is lost unless it is shot down before it reaches the ground.
class NuclearBomb : public Ordnance {
public:
    NuclearBomb();

    void init(const NuclearBombDropData& drop);

private:
    void fall();
    void tumble();
    void placeAirframe();
    void onWorldMoved(Point shift);
    bool takesBullets() const override;
    void onHit(const Hit& hit) override;
    void blowUp();
    void onRemovedFromStage() override;

    Ref<MovieClip> wings;
    FreeFall freeFall;
    double rotSpeed = 0;
    int frCnt = 0; // frames of the fall, up to the first in which bullets count
    bool isDestructed = false;
};

} // namespace qv
