/*
 * Keeps the one Platform pointer that the free functions read, set for a Runtime's lifetime.
 */
#include "app/Runtime.h"

#include "platform/Device.h"
#include "platform/Random.h"

#include <stdexcept>

namespace qv {

namespace {

Platform* current = nullptr;

} // namespace

Runtime::Runtime(Platform& device) {
    // Checked before the assignment: a refused second Runtime leaves the first in force, since no
    // destructor runs after a throwing constructor.
    if (current)
        throw std::logic_error("only one game can run at a time");
    current = &device;
}

Runtime::~Runtime() {
    current = nullptr;
}

Platform& platform() {
    if (!current)
        throw std::logic_error("no game is running");
    return *current;
}

double randomReal() {
    return platform().random.next();
}

int getTimer() {
    return static_cast<int>(platform().clock.millisecondsSinceStart());
}

} // namespace qv
