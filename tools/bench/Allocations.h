#pragma once

#include <cstdint>

namespace qv::bench {

// How often this thread has asked the heap for memory. Only differences mean anything.
std::int64_t allocationCount();

} // namespace qv::bench
