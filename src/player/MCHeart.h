#pragma once

#include "player/RisingIcon.h"

namespace qv {

// One of the hearts that stream from the aircraft after a health crate.
class MCHeart : public RisingIcon {
public:
    MCHeart();

    void init(const HeartData& point);

private:
    void grow();
};

} // namespace qv
