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
#include <random>

using namespace qv;

namespace {

void showIcon(Window& window, const Files& files) {
    try {
        window.setIcon(files.readPicture("assets/icon.png"));
    } catch (const AssetError&) {
        return; // the window manager has one of its own
    }
}

void play() {
    MainLoop::catchSignals();

    SystemClock clock;
    Random random(std::random_device{}());
    FolderFiles files(executableFolder(), FolderFiles::Pictures::Whole, std::launch::async);
    FileStore store(userDataFolder(), std::cerr);
    AnalyticsLog analytics(userDataFolder() / "analytics.jsonl", clock);
    NoSocialNetwork socialNetwork;
    SdlLinks links;
    Window window("Quorvane");
    showIcon(window, files);
    OpenAlAudio audio(SoundOutput::speakers(std::cerr));

    Platform platform{
        window.gpu(),      audio, files, store, window, clock, random, analytics, socialNetwork, links,
        compiledSettings()};
    Main game(platform, makeScene);
    MainLoop(game, window, audio.output()).run();
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
// SDL's look at the desktop's message bus leaves a little behind. None of our own code runs under it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

int main() try {
    play();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "quorvane: " << error.what() << '\n';
    return EXIT_FAILURE;
}
