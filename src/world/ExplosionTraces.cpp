/*
 * Builds a star of flames once and replays it with small random changes for each blast. init
 * scales, turns and starts every trace from fixed tables, then a frame handler lets them drift. As
 * each clip completes, its trace hides and the star counts it; the last one removes the star,
 * which ends its frame handler and subscription and frees it.
 */
#include "world/ExplosionTraces.h"

#include "app/Root.h"
#include "display/Stage.h"

namespace qv {
namespace {

constexpr Point TRACE_ROOT{14, 75};
constexpr double DRIFT_SPEED = 0.4; // px a frame, before the trace's scale

constexpr std::array<double, ExplosionTraces::TRACES> tracesScaleArr{2.8,  1.56, 1.78, 2.3, 3.3,
                                                                     2.34, 2.22, 3.14, 2.4};
constexpr std::array<double, ExplosionTraces::TRACES> tracesRotArr{-0.33, 0.51,  -1.88, -1.34, 2.64,
                                                                   1.88,  -2.76, 1.3,   0.1};

double mirrorFor(double rnd) {
    return rnd > 0.5 ? 1 : -1;
}

} // namespace

ExplosionTrace::ExplosionTrace()
    : explosionTrace(add<MovieClip>(Root::assetsGame->textures("explosionTrace_"))) {
    explosionTrace->loop = false;
    explosionTrace->setPivot(TRACE_ROOT);
    hide();
    listen<&ExplosionTrace::hide>(*this, COMPLETE);
}

void ExplosionTrace::init(double rnd) {
    explosionTrace->scaleX = mirrorFor(rnd);
    // Mirrors only the clip, so the scale and rotation that the star gives this node stay as they
    // are.
    explosionTrace->y = 0;
    // A larger rnd burns slower: 0 plays at 70 frames a second, 0.5 at 60. The differing rates
    // make the flames end at different times.
    explosionTrace->replay(70 - whole(rnd * 20));
    visible = true;
}

void ExplosionTrace::drift() {
    // The clip moves within its parent, so the trace's rotation sends it outward along its own
    // direction, and a trace of scale 2.3 covers 0.92 px a frame.
    explosionTrace->y -= DRIFT_SPEED;
}

ExplosionTraces::ExplosionTraces() {
    for (Ref<ExplosionTrace>& trace : explosionTraceArr)
        trace = add<ExplosionTrace>();
    listen<&ExplosionTraces::checkAndRemove>(*this, COMPLETE);
}

void ExplosionTraces::init(const ExplosionData& centre) {
    double rnd = 0;
    for (std::size_t i = 0; i < TRACES; ++i) {
        rnd = random01();
        ExplosionTrace& trace = *explosionTraceArr[i];
        // The table value shifts only slightly: 2.8 with an rnd of 0.5 gives 2.66 + 0.05 = 2.71.
        trace.setScale(tracesScaleArr[i] * 0.95 + rnd * 0.1);
        trace.rotation = tracesRotArr[i] + rnd * 0.35;
        trace.init(rnd);
    }
    // The star is reused, so the count of its previous blast must go, or checkAndRemove would
    // never meet TRACES again.
    cnt = 0;
    moveTo(centre);
    // rnd still holds the last trace's number here, which decides whether the whole star is
    // mirrored.
    scaleX = mirrorFor(rnd);
    startFrames<&ExplosionTraces::drift>();
    subscribe<&Node::moveBy>(MC_MOVED);
}

void ExplosionTraces::drift() {
    for (const Ref<ExplosionTrace>& trace : explosionTraceArr)
        trace->drift();
}

void ExplosionTraces::checkAndRemove() {
    if (++cnt == TRACES)
        removeFromParent();
}

} // namespace qv
