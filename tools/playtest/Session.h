#pragma once

#include "app/Scene.h"
#include "desktop/driver/ApplicationDriver.h"
#include "desktop/files/FolderFiles.h"
#include "display/Geometry.h"
#include "headless/HeadlessPlatform.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace qv {
class OffscreenCanvas;
}

namespace qv::playtest {

inline constexpr ScreenSize NORMAL_SCREEN{540, 960};
inline constexpr ScreenSize LONG_SCREEN{540, 1170};
inline constexpr ScreenSize WIDE_SCREEN{768, 1024};

struct SessionOptions {
    ScreenSize screen = NORMAL_SCREEN; // device pixels
    std::uint64_t seed = 1;
    StoreRecord record;                // what the store holds at the start
    std::filesystem::path shotsFolder; // gets a picture every so many frames
    int shotsEvery = 0;
    SceneFactory scenes;                            // the game's own if empty
    std::filesystem::path gameFolder;               // holds assets/; the program's own folder if empty
    Audio* audio = nullptr;                         // in place of the recording
    std::function<void(HeadlessPlatform&)> prepare; // runs before the game starts
};

// One run of the real game, from its launch, without a window and on a virtual clock. One at a time.
// OpenGL is started, and pictures are decoded, only when the first picture is asked for.
class Session {
public:
    explicit Session(const SessionOptions& options = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Time

    void step(int frames = 1);
    // Looks before each step; false if the limit came first.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& isReached, int frameLimit);
    // Until that scene is up and no change of scene is under way.
    [[nodiscard]] bool stepUntilScene(SceneId wanted, int frameLimit = 10 * STEPS_PER_SECOND);
    // Past the splash, to the step that shows the first scene.
    void finishLoading();
    std::int64_t frame() const { return device.clock.frame(); }

    // Touches, in logical pixels from the top left. They reach the game in the next step.

    void down(Point at, int finger = 0) { driver.press(finger, at.x, at.y); }
    void move(Point to, int finger = 0) { driver.move(finger, to.x, to.y); }
    void up(int finger = 0) { driver.release(finger); }
    // Down, a step, up, a step.
    void tap(Point at, int finger = 0);
    // The same at the middle of a node.
    void tap(const Node& node);

    // What a device does to a game

    void deactivate() { driver.setActive(false); }
    void activate() { driver.setActive(true); }
    void loseContext();
    void quit() { game->onQuit(); }

    // Pictures

    // A frame for the GPU's counters. With OpenGL started it is really drawn, and finished.
    void draw();
    void startOpenGl();
    Bitmap picture();
    void shot(const std::filesystem::path& file);

    // State

    // Nothing during the splash.
    std::optional<SceneId> scene() const;
    // The current scene, which must be a T.
    template <typename T = Scene>
    T& sceneNode() const {
        return dynamic_cast<T&>(currentScene());
    }
    // What was last saved.
    const StoreRecord& storedRecord();
    // T is bool, std::int64_t, double or std::string.
    template <typename T = std::int64_t>
    T stored(std::string_view key) {
        return std::get<T>(storedValue(key));
    }

    HeadlessPlatform& platform() { return device; }
    Application& application() { return *game; }

private:
    std::unique_ptr<Application> launch(const SessionOptions& options);
    Scene& currentScene() const;
    const StoreValue& storedValue(std::string_view key);
    void shootIfDue();

    std::filesystem::path shotsFolder;
    int shotsEvery;
    FolderFiles files;
    std::unique_ptr<OffscreenCanvas> canvas;
    HeadlessPlatform device;
    std::unique_ptr<Application> game;
    ApplicationDriver driver;
};

} // namespace qv::playtest
