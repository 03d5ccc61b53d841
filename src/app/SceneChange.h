#pragma once

#include "display/Node.h"

#include <functional>

namespace qv {

// Where the old scene goes.
enum class SlideDirection { Left, Right };

// The way from one scene to the next, laid over the old one in screen coordinates. Whatever it shows and
// whatever it waits for ends when it is disposed of.
class SceneChange : public Node {
public:
    // Each calls back once the screen is black. The covers take every touch from the start.
    void fade(Ease ease, double time, std::function<void()> whenCovered);
    void slide(Node* oldScene, SlideDirection direction, Ease ease, double time,
               std::function<void()> whenCovered);

private:
    Node& addCover();
};

} // namespace qv
