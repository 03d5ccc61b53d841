#pragma once

#include "display/Image.h"
#include "world/Events.h"

namespace qv {

// Stands on the screen's edge for something beyond it. It is in the tree only while it shows.
class Arrow : public Image {
public:
    // White arrows point to crates.
    explicit Arrow(bool isWhite);

    void init(const ArrowData& data);

private:
    void easeScale();

    double scale = 0;  // the target
    double scaleK = 1; // 0 once it is hidden for good
};

} // namespace qv
