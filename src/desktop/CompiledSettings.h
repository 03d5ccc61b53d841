#pragma once

#include "platform/Services.h"

namespace qv {

// The values of the CMake cache variables that this program was built with.
BuildSettings compiledSettings();

} // namespace qv
