#pragma once

#include <cstddef>
#include <functional>

namespace bake {

// Runs job(0) to job(count - 1) on all cores. The first failure stops the rest and is rethrown here.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace bake
