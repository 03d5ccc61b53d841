#pragma once

#include "menus/dialog/DialogBtn.h"

namespace qv {

// The dialog's main button, in a frame that bounces open.
class ContinueBtn0 : public DialogBtn {
public:
    ContinueBtn0(DialogLabel label, Color color, int moneyNum);

    // Over the middle of the figure, where the reward badge stands.
    int labelX() const;

private:
    void onPressed() override;
    void animate();

    Ref<Node> frame;
    Ref<Node> solid; // flashes on a press; unseen, it takes the touches
    std::size_t bounceCnt = 0;
    bool wasPressed = false;
};

} // namespace qv
