#pragma once

namespace qv {

// Stands for "nothing" among numbers: no intersection, a hidden arrow, no day played yet.
inline constexpr int NO_VALUE = 322223;

} // namespace qv
