#pragma once

#include "app/Root.h"
#include "display/Image.h"

#include <string_view>

namespace qv {

// A picture of the menus' texture set, by name.
class MenuImage : public Image {
public:
    explicit MenuImage(std::string_view name, Color tint = WHITE)
        : Image(Root::assetsLevels->texture(name), tint) {}
};

} // namespace qv
