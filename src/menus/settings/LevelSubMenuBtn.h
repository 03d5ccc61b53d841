#pragma once

#include "menus/common/Button.h"

#include <functional>

namespace qv {

// A round button of the settings menu. Its ring bounces in, and until then it does not answer.
class LevelSubMenuBtn : public Button {
public:
    enum class Icon { Sound, Rate };

    LevelSubMenuBtn(Icon icon, bool isBlack, std::function<void()> whenTapped);

private:
    // What the parts ease toward, and by what share of the way a frame.
    struct Look {
        double imgScale;
        double healthCircleScale;
        double healthCircleAlpha;
        double circleScale;
        double circleAlpha;
        double k0; // the icon, its mark and the press ring
        double k1; // the ring's scale
        double k2; // the ring's alpha
    };

    static const Look ENTERING;
    static const Look PRESSED;
    static const Look RELEASED;

    void onPressed() override;
    void onReleased() override;
    bool isReady() const;
    void animate();
    void easeIcon();

    std::function<void()> action;
    Ref<Node> cross; // the sound switch's mark, shown while the sound is on
    Ref<Node> img;
    Ref<Node> circle;       // the press ring
    Ref<Node> healthCircle; // the ring
    Look look = ENTERING;
    std::size_t healthCircleScaleArrID = 0;
};

} // namespace qv
