#pragma once

#include "display/MovieClip.h"

#include <functional>

namespace qv {

// The ad scene's icon in a ring that closes. If the wait grows long, it offers a close button.
class ADSIcon : public Node {
public:
    explicit ADSIcon(std::function<void()> onClose);

private:
    void animate();

    Ref<Image> img;
    Ref<MovieClip> healthCircle;
    Ref<Node> closeBtn;
    int frCnt = 0;
};

} // namespace qv
