#pragma once

#include "display/Node.h"

#include <vector>

namespace qv {

// The guns, rockets and jet engines that the player owns, drawn over the aircraft on show. A new one grows
// in, and the others slide aside for it.
class Weapons : public Node {
public:
    Weapons();

private:
    using Icons = std::vector<Ref<Node>>;

    Icons addIcons(std::string_view texture, int count, Point start);
    void easeIntoSlots();

    Icons guns;
    Icons rockets;
    Icons engines;
};

} // namespace qv
