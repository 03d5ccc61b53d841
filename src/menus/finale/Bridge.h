#pragma once

#include "menus/finale/BridgeSection.h"

namespace qv {

// An endless bridge that is moved to the left: a section that has left the screen joins the other end.
// Its origin is on the deck.
class Bridge : public Node {
public:
    Bridge();

private:
    void recycleSections();
    void moveBridgeSection(const Ref<BridgeSection>& section);

    std::array<Ref<BridgeSection>, 4> sections;
    double nextSectionX = -BridgeSection::WIDTH;
};

} // namespace qv
