/*
 * Opens SDL's video, a window and an OpenGL ES 2 context, and fits a picture of fixed resolution
 * into them. The constructor settles `screen` once; fitViewport() then letterboxes it into
 * whatever drawable size the window has. A frame runs from fitViewport() through the drawing to
 * present(), which also notices a lost context and replaces it. `video` is the first member, so
 * SDL starts before the window is made and quits after the context and window are gone.
 */
#include "desktop/window/Window.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <algorithm>
#include <malloc.h>

namespace qv {

namespace {

constexpr ScreenSize WINDOW_SHAPE{9, 16};
constexpr double SHARE_OF_DISPLAY_HEIGHT = 0.9;
constexpr ScreenSize SMALLEST_WINDOW{90, 160};
// Displays that do not know their size report all sorts of densities.
constexpr float LOWEST_CREDIBLE_DPI = 30;
constexpr float HIGHEST_CREDIBLE_DPI = 1000;

// SDL's last error ends the message, so no other SDL call should come between the failure and this
// check.
void require(bool succeeded, const std::string& what) {
    if (!succeeded)
        throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
}

// A square display does not count as upright and gets a 9:16 window.
bool isUpright(ScreenSize display) {
    return display.height > display.width;
}

// Without a display SDL falls back on drivers that show nothing, where the game would run unseen for ever.
bool fellBackOnNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint means that such a driver was asked for by name, and then it may stay.
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

ScreenSize firstDisplaySize() {
    SDL_Rect bounds{};
    require(SDL_GetDisplayBounds(0, &bounds) == 0, "find a display");
    return {bounds.w, bounds.h};
}

// SDL applies these when it creates the window and the context, so they must be set before both.
void askForOpenGlEs2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

ScreenSize windowSizeOn(ScreenSize display) {
    if (isUpright(display))
        return display;
    // Rounding the unit instead of each side keeps the shape at exactly 9:16. A display 1080 high
    // gives 60.75, rounded to 61, and so a window of 549x976.
    const auto units =
        static_cast<int>(std::lround(display.height * SHARE_OF_DISPLAY_HEIGHT / WINDOW_SHAPE.height));
    return {units * WINDOW_SHAPE.width, units * WINDOW_SHAPE.height};
}

Window::Video::Video() {
    // Hints come before SDL_Init(), which reads them. This one keeps SDL from installing handlers
    // for SIGINT and SIGTERM, which MainLoop::catchSignals() deals with.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "open a display");
    if (fellBackOnNothing()) {
        // A constructor that throws gets no destructor call, so SDL must be shut down here.
        SDL_Quit();
        throw std::runtime_error("cannot open a display: there is neither an X11 nor a Wayland session");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const char* title) : display(firstDisplaySize()) {
    const ScreenSize wanted = windowSizeOn(display);
    askForOpenGlEs2();
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width,
                                  wanted.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    require(window != nullptr, "open a window with OpenGL ES 2");
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    SDL_StopTextInput();
    createContext();

    // The window manager may have granted another size, so only the density is taken from the window.
    const double density = static_cast<double>(drawableSize().height) / size().height;
    // A wanted size of 549x976 at a density of 2 makes a screen of 1098x1952 pixels.
    screen = {static_cast<int>(std::lround(wanted.width * density)),
              static_cast<int>(std::lround(wanted.height * density))};
}

ScreenSize Window::size() const {
    ScreenSize units;
    SDL_GetWindowSize(window.get(), &units.width, &units.height);
    return units;
}

ScreenSize Window::drawableSize() const {
    ScreenSize pixels;
    SDL_GL_GetDrawableSize(window.get(), &pixels.width, &pixels.height);
    return pixels;
}

void Window::setIcon(const Bitmap& icon) {
    // The surface borrows these pixels instead of copying them, so they are declared before it and
    // outlive it. The copy is needed because SDL takes a pointer to writable memory.
    std::vector<std::uint8_t> pixels = icon.pixels;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32, icon.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window.get(), surface.get());
}

// Only a context that asks for it hears of a driver reset, and not every driver offers that.
void Window::createContext() {
    for (const int onReset : {SDL_GL_CONTEXT_RESET_LOSE_CONTEXT, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION}) {
        // SDL keeps attributes between calls, so the second attempt must overwrite what the first
        // one asked for.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, onReset);
        context.reset(SDL_GL_CreateContext(window.get()));
        if (context)
            break;
    }
    require(context != nullptr, "create an OpenGL ES 2 context");
}

void Window::replaceContext() {
    // The old context goes before the new one is made. Only when the new one exists is glGpu told,
    // and the swap interval has to be set again for it.
    context.reset();
    createContext();
    glGpu.contextReplaced();
    synchroniseWithDisplay();
}

FramePacer::Mode Window::synchroniseWithDisplay() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    // If the display cannot be queried, the refresh rate stays 0 from the initialiser above.
    const int interval = FramePacer::refreshesPerStep(mode.refresh_rate);
    // The interval is read back, because a driver may accept a value without using it. Anything
    // but an exact match falls through to timed pacing with an interval of 1.
    if (interval > 0 && SDL_GL_SetSwapInterval(interval) == 0 && SDL_GL_GetSwapInterval() == interval)
        return FramePacer::Mode::Locked;
    SDL_GL_SetSwapInterval(1);
    return FramePacer::Mode::Timed;
}

void Window::fitViewport() {
    glGpu.setViewport(letterbox(screen, drawableSize()));
}

void Window::present() {
    SDL_GL_SwapWindow(window.get());
    if (glGetError() == GL_CONTEXT_LOST_KHR)
        replaceContext();
}

double Window::dotsPerInch() const {
    float dpi = 0;
    // Asks about display 0, the one that the constructor measured.
    const bool isKnown = SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi >= LOWEST_CREDIBLE_DPI &&
                         dpi <= HIGHEST_CREDIBLE_DPI;
    return isKnown ? dpi : phoneDotsPerInch(screen);
}

// Stops SDL from turning touches into mouse events and the reverse, so one press does not arrive
// twice.
void Window::useTouchPoints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void Window::enterFullScreen() {
    // On an upright display the window was asked for at the display's full size, so full screen
    // suits its shape; elsewhere the request is ignored.
    if (isUpright(display))
        SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::releaseMemory() {
    // Makes glibc return free heap memory to the system.
    malloc_trim(0);
}

} // namespace qv
