#pragma once

#include "app/Root.h"
#include "display/Image.h"
#include "world/HealthLine.h"

namespace qv {

// The bar that shows above the airship after each hit.
class ZeppelinHealthLine : public HealthLine {
public:
    ZeppelinHealthLine() : HealthLine(makeBar(), makeBar()) {}

private:
    static Ref<Image> makeBar() { return make<Image>(Root::assetsGame->texture("zeppelin0HealthLine_x3")); }
};

} // namespace qv
