#pragma once

#include "desktop/graphics/GlGpu.h"

namespace qv {

// An OpenGL ES 2 context that needs no display. One at a time.
class OffscreenCanvas {
public:
    explicit OffscreenCanvas(ScreenSize size);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    GlGpu& gpu() { return glGpu; }

    // Waits until all that was drawn has reached the canvas.
    void finish();
    // Destroys the context with everything in it and makes a new one, as a driver reset does.
    void loseContext();

private:
    void createContext();
    void destroyContext();

    void* display = nullptr;
    void* config = nullptr;
    void* surface = nullptr;
    void* context = nullptr;
    GlGpu glGpu;
};

} // namespace qv
