#include "menus/finale/Bridge.h"

namespace qv {

namespace {

constexpr double OUT_OF_SIGHT_X = -430;

} // namespace

Bridge::Bridge() {
    for (Ref<BridgeSection>& section : sections) {
        section = make<BridgeSection>();
        moveBridgeSection(section);
    }
    startFrames<&Bridge::recycleSections>();
}

void Bridge::recycleSections() {
    for (const Ref<BridgeSection>& section : sections) {
        if (x + section->x < OUT_OF_SIGHT_X)
            moveBridgeSection(section);
        section->seeFrom(x + section->x);
    }
}

// It goes behind its left neighbour, whose pier hides the edge of its far side.
void Bridge::moveBridgeSection(const Ref<BridgeSection>& section) {
    section->x = nextSectionX;
    nextSectionX += BridgeSection::WIDTH;
    addChildAt(section, 0);
}

} // namespace qv
