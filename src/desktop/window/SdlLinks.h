/*
 * Opens links through SDL. An empty link is skipped silently, and a failure only prints a line to
 * stderr.
 */
#pragma once

#include "platform/Services.h"

#include <SDL.h>
#include <iostream>

namespace qv {

class SdlLinks final : public Links {
public:
    void open(const std::string& link) override {
        if (!link.empty() && SDL_OpenURL(link.c_str()) != 0)
            std::cerr << "quorvane: cannot open " << link << ": " << SDL_GetError() << '\n';
    }
};

} // namespace qv
