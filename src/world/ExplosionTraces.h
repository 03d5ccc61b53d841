#pragma once

#include "display/MovieClip.h"
#include "world/Events.h"
#include "world/Pool.h"

namespace qv {

// One tongue of flame, hidden at rest.
class ExplosionTrace : public Node {
public:
    ExplosionTrace();

    void init(double rnd);
    void drift();

private:
    void hide() { visible = false; }

    Ref<MovieClip> explosionTrace;
};

// The star of nine flames that ends every blast. It leaves the tree when the last has burnt out.
class ExplosionTraces : public Pooled {
public:
    static constexpr std::size_t TRACES = 9;

    ExplosionTraces();

    void init(const ExplosionData& centre);

private:
    void drift();
    void checkAndRemove();
    void onRemovedFromStage() override { endUse(); }

    std::array<Ref<ExplosionTrace>, TRACES> explosionTraceArr;
    std::size_t cnt = 0; // traces that have finished
};

} // namespace qv
