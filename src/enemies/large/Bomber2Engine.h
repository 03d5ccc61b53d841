#pragma once

#include "display/Node.h"

namespace qv {

// An engine pod of the heavy bomber and the minelayer, with its propeller.
class Bomber2Engine : public Node {
public:
    Bomber2Engine();
};

} // namespace qv
