#pragma once

#include "app/Root.h"
#include "display/Image.h"

#include <string_view>

namespace qv {

// A picture of the current day's texture set, by name.
class GameImage : public Image {
public:
    explicit GameImage(std::string_view name, Color tint = WHITE)
        : Image(Root::assetsGame->texture(name), tint) {}
};

} // namespace qv
