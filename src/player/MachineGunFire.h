#pragma once

#include "display/Image.h"
#include "world/MachineGunFlash.h"

#include <vector>

namespace qv {

// A looping muzzle flame, hidden until its owner shows it. That of a slow gun blinks out between loops.
class MachineGunFire : public Image, private Animation {
public:
    using Style = MachineGunFlash::Style;

    // The interval is the number of frames between two shots; the flame flickers just ahead of yDispl.
    MachineGunFire(Style style, int interval, int yDispl);

private:
    MachineGunFire(std::vector<Texture> flameFrames, int yDispl);

    void advance() override;
    void flicker();

    std::vector<Texture> frames; // the last one is empty
    double loopLength = 0;       // in frames
    double playhead = 0;
    std::size_t rndID = 0;
    int sign = 1;
    int yDispl;
};

} // namespace qv
