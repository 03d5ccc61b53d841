#pragma once

#include "display/Node.h"

#include <functional>

namespace qv {

// The cross in the ad scene's corner. It works once.
class CloseADSBtn : public Node {
public:
    explicit CloseADSBtn(std::function<void()> onClose);

private:
    void onTouch(const Touch& touch);

    std::function<void()> onClose;
};

} // namespace qv
