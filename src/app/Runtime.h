#pragma once

#include "platform/Platform.h"

namespace qv {

// The device that the running game was started on.
Platform& platform();

// Uniform in [0, 1). All of the game's randomness comes from here.
double randomReal();

// Milliseconds since the game started.
int getTimer();

// Makes the functions above answer for as long as it lives.
class Runtime {
public:
    explicit Runtime(Platform& device);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
};

} // namespace qv
