/*
 * Sets up OpenGL ES 2 without a window, drawing into a pixel buffer surface. The constructor goes
 * from display to config, surface and context, as each step needs the ones before, and then begins
 * a first frame. Losing the context replaces only the context; display, config and surface stay.
 */
#include "desktop/graphics/OffscreenCanvas.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

namespace qv {

namespace {

void require(bool succeeded, const std::string& what) {
    if (!succeeded)
        throw std::runtime_error("no offscreen OpenGL ES 2 context: cannot " + what);
}

// It stays open to the end: closing it would unload the driver, which is slow to load again.
EGLDisplay openDisplay() {
    // This platform needs no window system. Where it is not offered, the default display is tried,
    // and if that is missing too, starting EGL fails below.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (display == EGL_NO_DISPLAY)
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    require(eglInitialize(display, nullptr, nullptr) == EGL_TRUE, "start EGL");
    return display;
}

EGLConfig chooseConfig(EGLDisplay display) {
    // clang-format off
    constexpr EGLint WANTED[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    // Stays 0 both when the call fails and when nothing matches, so one check covers both.
    EGLint found = 0;
    eglChooseConfig(display, WANTED, &config, 1, &found);
    require(found > 0, "find a pixel format");
    return config;
}

} // namespace

// The config is chosen from the display, so the display must be declared before it.
OffscreenCanvas::OffscreenCanvas(ScreenSize size) : display(openDisplay()), config(chooseConfig(display)) {
    const EGLint shape[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, shape);
    require(surface != EGL_NO_SURFACE, "make a surface");
    // From here on a context is current, which the GL calls in beginFrame need.
    createContext();
    glGpu.setViewport({0, 0, size.width, size.height});
    glGpu.beginFrame(size.width, size.height);
}

OffscreenCanvas::~OffscreenCanvas() {
    destroyContext();
    eglDestroySurface(display, surface);
}

void OffscreenCanvas::finish() {
    glFinish();
}

void OffscreenCanvas::loseContext() {
    destroyContext();
    createContext();
    // Comes after the new context is current. GL state is back at its defaults, so a frame must be
    // begun before the next draw.
    glGpu.contextReplaced();
}

void OffscreenCanvas::createContext() {
    constexpr EGLint VERSION[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, VERSION);
    require(context != EGL_NO_CONTEXT, "create it");
    require(eglMakeCurrent(display, surface, surface, context) == EGL_TRUE, "make it current");
}

void OffscreenCanvas::destroyContext() {
    // Released first, because a context that is still current would only be marked and would live
    // on.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

} // namespace qv
