#pragma once

#include "world/Events.h"
#include "world/Pool.h"

namespace qv {

// A reward that floats up from where it was won until it is off the screen.
class RisingIcon : public Pooled {
protected:
    RisingIcon() : icon(add<Node>()) {}

    void launch(Point point, double iconY);

    Ref<Node> icon;

private:
    void rise();
    void followWorld(const MCMovedData& shift);
    void onRemovedFromStage() override { endUse(); }

    double ySpeed = 0;
};

} // namespace qv
