/*
 * Runs the application in one loop: wait for the pacer, drain SDL's events, then play a frame if
 * active or rest if not. Events leave their mark in state that the rest of the pass reads:
 * isClosing ends the loop, needsRepair asks a resting window for a repaint, and a change of
 * activity pauses or resumes the sound and restarts the pacer.
 */
#include "desktop/window/MainLoop.h"

#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

namespace qv {

namespace {

constexpr auto REST_BETWEEN_EVENTS = std::chrono::milliseconds(100);

// Atomic, because a signal handler writes it while run() reads it.
std::atomic<bool> wasSignalled = false;

FramePacer::Time now() {
    return std::chrono::steady_clock::now();
}

} // namespace

MainLoop::MainLoop(Application& application, Window& window, SoundOutput& sound)
    : application(application), window(window), sound(sound), driver(application, window.screenResolution()),
      input(driver, {window.size(), window.screenResolution(), application.logicalSize()}),
      pacer(window.synchroniseWithDisplay(), now()) {}

void MainLoop::catchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { wasSignalled = true; });
    // A closed terminal or a file size limit then fails a write, and does not end the game.
    for (const int signal : {SIGPIPE, SIGXFSZ})
        std::signal(signal, SIG_IGN);
}

void MainLoop::run() {
    while (!isClosing && !wasSignalled) {
        std::this_thread::sleep_until(pacer.nextStepAt());
        handleEvents();
        if (driver.isActive())
            playFrame();
        else
            rest();
    }
    // Closing the window and a caught signal both lead here, once the current pass is over.
    application.onQuit();
}

void MainLoop::handleEvents() {
    // Compared with the state after the whole batch, so focus lost and regained within one batch
    // pauses nothing.
    const bool wasActive = driver.isActive();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        input.handle(event);
        if (event.type == SDL_QUIT)
            isClosing = true;
        else if (event.type == SDL_RENDER_DEVICE_RESET)
            window.replaceContext();
        else if (event.type == SDL_WINDOWEVENT)
            onWindow(event.window);
    }
    if (driver.isActive() != wasActive) {
        sound.setPaused(!driver.isActive());
        restartPacing();
    }
}

void MainLoop::onWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        needsRepair = true;
    else if (event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
        restartPacing();
}

void MainLoop::playFrame() {
    // However many steps are due, one picture follows them.
    for (int steps = pacer.takeSteps(now()); steps > 0; --steps)
        application.step();
    window.fitViewport();
    application.draw();
    window.present();
    needsRepair = false;
}

void MainLoop::rest() {
    // The flag is cleared as it is read, so an idle window repaints once for each batch of damage.
    if (std::exchange(needsRepair, false)) {
        window.fitViewport();
        application.repaint();
        window.present();
    }
    // Keeps an inactive game to about ten passes a second.
    std::this_thread::sleep_for(REST_BETWEEN_EVENTS);
}

void MainLoop::restartPacing() {
    pacer = FramePacer(window.synchroniseWithDisplay(), now());
}

} // namespace qv
