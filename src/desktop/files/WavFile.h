#pragma once

#include "platform/Files.h"

#include <filesystem>

namespace qv {

// Reads 16-bit mono PCM, the one format that the baker writes.
Pcm readWav(const std::filesystem::path& file);

} // namespace qv
