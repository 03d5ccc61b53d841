#pragma once

#include "display/Image.h"
#include "world/AssetSet.h"

namespace qv {

// The great rocket's flame, hanging from its nozzle.
class Fau2JetStream : public Image {
public:
    Fau2JetStream(AssetSet set, double nozzleY);

    // Shows the next length of its pulse.
    void flicker();

private:
    std::size_t jetStreamScaleYArrID = 0;
};

} // namespace qv
