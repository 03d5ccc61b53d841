#include "world/HealthLine.h"

namespace qv {
namespace {

constexpr double LENGTH = 575;
constexpr double THICKNESS = 1.7;

} // namespace

HealthLine::HealthLine() {
    add<Quad>(LENGTH, THICKNESS)->alpha = 0.3;
    healthLine = add<Quad>(LENGTH, THICKNESS);
    healthLine->alpha = 0.6;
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
