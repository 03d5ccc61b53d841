#pragma once

#include "display/Node.h"

namespace qv {

// Gives up the battle in exchange for an ad.
class Skip : public Node {
public:
    Skip();

    void hide();

private:
    void onTouch(const Touch& touch);
};

} // namespace qv
