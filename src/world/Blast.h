#pragma once

#include "display/MovieClip.h"
#include "world/Events.h"
#include "world/ExplosionCircles.h"
#include "world/MachineGunFlash.h"

namespace qv {

struct BlastStyle {
    int shakeFrame = 0;
    double shakeAmplitude = 1;
    ExplosionCircles::Depth depth = ExplosionCircles::Depth::Ordnance; // also chooses the fireballs
    const Event<ExplosionData>* burstEvent = &EXPLOSION;
    bool yieldsToNuclear = false; // silent once a nuclear explosion has ended the battle
};

// The script by which everything blows up: a bang, a shake, two fireballs, rings, and a burst of flames.
class Blast {
public:
    Blast(Node& owner, const BlastStyle& style);

    // Back to the first frame, with nothing showing: for an owner that is used again.
    void reset();
    // Goes on from the shake, without the bang.
    void skipToShake() { endCnt = style.shakeFrame; }
    // Bangs now, and goes on from the shake.
    void startAtOnce();

    // Rattles the owner, in the first frames. Call it before step.
    void jitter() const;
    // What an aircraft does first, in each frame before step: it jitters and throws sparks.
    void playAirframePrelude(HitFlashes& flashes);
    // Plays one frame and returns its number, by which the owner times its own steps.
    int step();

    int nextFrame() const { return endCnt; }
    // The burst event has just been sent: the owner is gone from sight.
    int burstFrame() const { return style.shakeFrame + 17; }
    // The fireballs are out: the owner can leave.
    int lastFrame() const { return style.shakeFrame + 28; }

    static constexpr int PRELUDE_FRAMES = 15;

private:
    class Fireball;

    void bang() const;
    void explosion(int id, double fps, double scale);

    Node& owner;
    BlastStyle style;
    int endCnt = 0;
    int endHitCnt = 0;
    std::array<Ref<MovieClip>, 2> explosionsArr;
    Ref<ExplosionCircles> explosionCircles;
};

} // namespace qv
