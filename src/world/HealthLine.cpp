/*
 * Shows health as a brighter bar over a dim one of full length, then fades both through the node's
 * own alpha. init may interrupt a running fade and starts it afresh; at a health of 0.5 the
 * default bar is 287.5 long.
 */
#include "world/HealthLine.h"

namespace qv {
namespace {

constexpr double LENGTH = 575;
constexpr double THICKNESS = 1.7;

} // namespace

HealthLine::HealthLine() : HealthLine(make<Quad>(LENGTH, THICKNESS), make<Quad>(LENGTH, THICKNESS)) {}

HealthLine::HealthLine(const Ref<Quad>& background, const Ref<Quad>& bar) : healthLine(bar) {
    background->alpha = 0.3;
    bar->alpha = 0.6;
    addChild(background);
    addChild(bar);
}

void HealthLine::init(double kHealth) {
    fade.restart(*this);
    healthLine->scaleX = kHealth;
    startFrames<&HealthLine::onFrame>();
}

void HealthLine::onFrame() {
    if (!fade.step(*this))
        return;
    stopAllFrames();
    removeFromParent();
}

} // namespace qv
