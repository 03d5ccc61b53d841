#pragma once

#include "display/Node.h"

namespace qv {

// The settings menu: a column of round buttons that grows upward from its origin. Its host places it at
// x 0 of a scene.
class SubMenu : public Node {
public:
    // On a light background the icons are black.
    explicit SubMenu(bool isBlack = false);

    // Opens the rating dialog over the whole screen.
    void toRate();
    // The buttons shrink away, and the menu is discarded.
    void hide();

private:
    Ref<Node> btn0; // the sound switch
    Ref<Node> btn1; // the rate button
};

} // namespace qv
