#pragma once

#include "display/Node.h"

#include <optional>

namespace qv {

// Broadcast by a scene when a transition begins, so that a finger already down cannot start another.
inline constexpr Event<> CANCEL_PRESSES{"cancelPresses"};

// A control that follows one finger from its press to its release, wherever that finger goes.
class Button : public Node {
public:
    // Ends a press as lifting the finger would; the rest of that touch is ignored.
    void onEnded();
    bool isPressed() const { return finger.has_value(); }

protected:
    Button();

    virtual bool acceptsPress() const { return true; }
    virtual void onPressed() {}
    virtual void onDragged(const Touch& /*touch*/) {}
    virtual void onReleased() = 0;
    // Instead of onReleased, for a press that is to have no effect.
    virtual void onCancelled() {}

private:
    void onTouch(const Touch& touch);
    void cancelPress();

    std::optional<int> finger;
};

} // namespace qv
