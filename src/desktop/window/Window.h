#pragma once

#include "desktop/driver/FramePacer.h"
#include "desktop/graphics/GlGpu.h"
#include "platform/Device.h"

#include <SDL.h>
#include <memory>

namespace qv {

// An upright display is used whole. On any other, a 9:16 window of about 90 % of its height stands for it.
ScreenSize windowSizeOn(ScreenSize display);

// The game's window and its OpenGL ES 2 context. Its size at the start is the device's screen for good:
// resizing only scales the picture.
class Window final : public Device {
public:
    explicit Window(const char* title);

    Gpu& gpu() { return glGpu; }
    // In the units of the window system's events, which on a dense display are larger than pixels.
    ScreenSize size() const;
    void setIcon(const Bitmap& icon);

    // Follows the display that the window is on now.
    FramePacer::Mode synchroniseWithDisplay();
    // A picture is drawn between these two.
    void fitViewport();
    void present();
    void replaceContext();

    ScreenSize screenResolution() const override { return screen; }
    double dotsPerInch() const override;
    void useTouchPoints() override;
    void enterFullScreen() override;
    void releaseMemory() override;

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void createContext();
    ScreenSize drawableSize() const;

    Video video;
    ScreenSize display;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    ScreenSize screen;
    GlGpu glGpu;
};

} // namespace qv
