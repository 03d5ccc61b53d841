#pragma once

#include "bake/Catalogue.h"

#include <filesystem>

namespace bake {

// Adds every shot of every `*.model` file in the `models` folder of `artDir`.
void addModels(Catalogue& catalogue, const std::filesystem::path& artDir);

} // namespace bake
