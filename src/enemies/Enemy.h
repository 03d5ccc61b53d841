#pragma once

#include "display/Node.h"

namespace qv {

// An aircraft of the day's formation. The battle builds and places it, and it flies once it is added.
class Enemy : public Node {
public:
    int boostersNum = 0; // the money crates that it drops
};

} // namespace qv
