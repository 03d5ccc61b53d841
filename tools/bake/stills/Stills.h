#pragma once

#include "bake/Catalogue.h"

#include <filesystem>

namespace bake {

// Adds the splash picture, the icon, and each SVG file under stills/ as the texture of the same name. A
// file's root element gives its size in logical pixels, and lists its folders in the attribute
// `data-folders`.
void addStills(Catalogue& catalogue, const std::filesystem::path& artDir);

} // namespace bake
