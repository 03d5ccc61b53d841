#include "app/Main.h"
#include "desktop/CompiledSettings.h"
#include "desktop/audio/OpenAlAudio.h"
#include "desktop/files/FileStore.h"
#include "desktop/files/FolderFiles.h"
#include "desktop/services/AnalyticsLog.h"
#include "desktop/services/NoSocialNetwork.h"
#include "desktop/services/SystemClock.h"
#include "desktop/window/MainLoop.h"
#include "desktop/window/SdlLinks.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "scenes/SceneFactory.h"

#include <iostream>
#include <malloc.h>
#include <random>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// SDL's look at the desktop's message bus leaks. None of our own code runs under that library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

using namespace qv;

namespace {

constexpr int LARGE_BLOCK_BYTES = 1 << 20;

// Left to itself, the C library soon takes even whole atlas pages from its heaps, and keeps them when freed.
void giveLargeBlocksBackAtOnce() {
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}

// Closing the window unloads the graphics driver, and all that it still holds would then look leaked.
void checkForLeaksNow() {
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
}

void showIcon(Window& window, const Files& files) {
    try {
        window.setIcon(files.readPicture("assets/icon.png"));
    } catch (const AssetError&) {
        return; // the window manager has one of its own
    }
}

void play(Window& window) {
    SystemClock clock;
    Random random(std::random_device{}());
    FolderFiles files(executableFolder(), FolderFiles::Pictures::Whole, std::launch::async);
    const std::optional<std::filesystem::path> dataFolder = userDataFolder();
    FileStore store(dataFolder, std::cerr);
    AnalyticsLog analytics(dataFolder ? std::optional(*dataFolder / "analytics.jsonl") : std::nullopt, clock,
                           std::cerr);
    NoSocialNetwork socialNetwork;
    SdlLinks links;
    showIcon(window, files);
    OpenAlAudio audio(SoundOutput::speakers(std::cerr));

    Platform platform{
        window.gpu(),      audio, files, store, window, clock, random, analytics, socialNetwork, links,
        compiledSettings()};
    Main game(platform, makeScene);
    MainLoop(game, window, audio.output()).run();
}

} // namespace

int main() try {
    giveLargeBlocksBackAtOnce();
    MainLoop::catchSignals();
    Window window("Quorvane");
    play(window);
    checkForLeaksNow();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "quorvane: " << error.what() << '\n';
    return EXIT_FAILURE;
}
