#pragma once

#include "display/Image.h"

#include <functional>

namespace qv {

// The first day's lesson: a thumb circles on a joystick ring until the player does the same.
class Tutorial : public Node {
public:
    // The callback opens the real joystick, once the thumb has been seen for a second.
    explicit Tutorial(std::function<void()> fromTutorialCtrl);

    void turnOff();

private:
    void onFrame();
    void poseThumb();
    void fadeOut();

    std::function<void()> fromTutorialCtrl;
    Ref<Image> touchCircle;
    Ref<Node> thumb;
    Ref<Image> o1; // the thumb itself
    Ref<Image> o2; // the hand
    Ref<Node> dayCurrent;
    int frCnt = 0;
    int frCntTouchCtrl = 0;
    bool isOff = false;
};

} // namespace qv
