#pragma once

#include "app/SoundIds.h"
#include "menus/common/Button.h"

namespace qv {

struct ClickSounds {
    Effect pressed = Effect::ButtonPressed;
    Effect released = Effect::ButtonReleased;
};

// A button whose face swells under the finger and clicks.
class PushButton : public Button {
protected:
    static constexpr double EASING = 0.5; // of the way a frame

    explicit PushButton(ClickSounds sounds = {});

    // What the button is for; called after the click.
    virtual void act() = 0;

    void onPressed() override;
    void onReleased() override;
    void onCancelled() override;

    Ref<Node> btn; // the face
    double btnScale = 1;

private:
    void easeFace();

    ClickSounds clicks;
};

} // namespace qv
