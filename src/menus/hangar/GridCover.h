#pragma once

#include "menus/common/PushButton.h"

namespace qv {

// Lies unseen over the shrunken upgrade grid while a model is on show that the player does not own. A tap
// leads back to the owned one.
class GridCover : public PushButton {
public:
    GridCover();

private:
    void act() override;
};

} // namespace qv
