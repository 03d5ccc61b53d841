#include "playtest/pilot/Tactics.h"

namespace qv::playtest {

std::optional<Point> interceptWarhead(const Sky& sky) {
    const Contact* warhead = sky.nearest(Kind::Warhead);
    if (!warhead)
        return std::nullopt;
    return warhead->positionAfter(warhead->distance() / 12);
}

} // namespace qv::playtest
