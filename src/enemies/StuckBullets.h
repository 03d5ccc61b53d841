#pragma once

#include "player/Tracer.h"

namespace qv {

// The bullets that an enemy shows until its next frame, where they have hit it.
class StuckBullets {
public:
    // They become the owner's top children.
    void build(Node& owner, double length = BulletMark::USUAL_LENGTH) {
        for (Ref<BulletMark>& mark : marks)
            mark = owner.add<BulletMark>(AssetSet::Game, length);
    }

    // A third bullet moves the mark of the second.
    void show(Point localPoint, double heading) const { marks[isShown() ? 1 : 0]->show(localPoint, heading); }
    void hide() const { marks[0]->visible = marks[1]->visible = false; }
    bool isShown() const { return marks[0]->visible; }

private:
    std::array<Ref<BulletMark>, 2> marks;
};

} // namespace qv
