#pragma once

#include "menus/dialog/DialogBtn.h"

namespace qv {

// The dialog's second button. It keeps the player waiting: a line grows first, and the label shows only as
// that line drops away.
class ContinueBtn1 : public DialogBtn {
public:
    // The line grows by the fraction timeDefault of its length a frame.
    ContinueBtn1(DialogLabel label, Color color, int moneyNum, double timeDefault);

private:
    void animate();

    Ref<Node> underline;
    double growth;
    bool isRevealed = false;
};

} // namespace qv
