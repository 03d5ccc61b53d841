#pragma once

#include "desktop/audio/SoundOutput.h"
#include "desktop/window/InputEvents.h"
#include "desktop/window/Window.h"

namespace qv {

// Runs an application in a window.
class MainLoop {
public:
    MainLoop(Application& application, Window& window, SoundOutput& sound);

    // From now on SIGINT, SIGTERM and SIGHUP count as closing the window.
    static void catchSignals();

    // Until the window is closed.
    void run();

private:
    void handleEvents();
    void onWindow(const SDL_WindowEvent& event);
    void playFrame();
    void rest();
    void restartPacing();

    Application& application;
    Window& window;
    SoundOutput& sound;
    ApplicationDriver driver;
    InputEvents input;
    FramePacer pacer;
    bool isClosing = false;
    bool needsRepair = false; // the window system has lost the picture
};

} // namespace qv
