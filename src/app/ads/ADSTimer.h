#pragma once

#include "display/Node.h"

#include <functional>

namespace qv {

// The 3, 2, 1 before a revived battle.
class ADSTimer : public Node {
public:
    explicit ADSTimer(std::function<void()> onEnd);

private:
    void count();

    std::function<void()> onEnd;
    int frCnt = 0;
    int nextDigit = 3;
};

} // namespace qv
