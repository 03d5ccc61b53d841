#include "desktop/VirtualDisplay.h"
#include "desktop/files/FolderFiles.h"
#include "desktop/files/PosixFile.h"
#include "desktop/files/RecordJson.h"
#include "playtest/Session.h"
#include "support/Pixels.h"

#include <csignal>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr ScreenSize UPRIGHT_DISPLAY{360, 780};

// The real program, copied with its assets, which a test may then spoil.
struct Executable : testing::Test {
    Executable() {
        fs::copy(executableFolder() / "quorvane", folder / "quorvane");
        fs::copy(fs::canonical(executableFolder() / "assets"), folder / "assets",
                 fs::copy_options::recursive);
    }

    // Without a sound device.
    Process launch(const std::string& videoDriver = "x11") const {
        return {{"env", "DISPLAY=" + display.name(), "SDL_VIDEODRIVER=" + videoDriver, "ALSOFT_DRIVERS=none",
                 "LIBGL_ALWAYS_SOFTWARE=1", "XDG_DATA_HOME=" + (folder / "data").string(),
                 folder / "quorvane"},
                folder / "output"};
    }

    TempFolder folder;
    VirtualDisplay display{UPRIGHT_DISPLAY};
    fs::path recordFile = folder / "data/quorvane/quorvaneGameData.json";
};

TEST_F(Executable, ShowsTheSplashReachesItsFirstSceneAndWritesItsRecord) {
    const Bitmap splash = playtest::Session({.screen = UPRIGHT_DISPLAY}).picture();
    // Loading waits for this "sound" until the pipe's other end is opened.
    const fs::path pipe = folder / "assets/sounds/slow.wav";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    Process game = launch();
    ASSERT_TRUE(eventually([&] { return likeness(display.picture(), splash) > 0.8; })) << game.output();
    EXPECT_FALSE(exists(recordFile));

    const PosixFile otherEnd(pipe, O_RDWR);
    ASSERT_TRUE(eventually([&] { return exists(recordFile); })) << game.output();
    EXPECT_EQ(recordFromJson(readFile(recordFile)).value().size(), 24U);
    EXPECT_TRUE(eventually([&] { return likeness(display.picture(), splash) < 0.5; }));

    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0) << game.output();
    EXPECT_THAT(game.output(), HasSubstr("no sound device"));
}

TEST_F(Executable, EndsWithAnErrorThatNamesADamagedAtlas) {
    folder.write("assets/textures/mc/broken.json", "{");
    Process game = launch();
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), HasSubstr("assets/textures/mc/broken.json"));
    EXPECT_FALSE(exists(recordFile));
}

TEST_F(Executable, EndsWithAnErrorWithoutOpenGl) {
    Process game = launch("dummy");
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), HasSubstr("OpenGL ES 2"));
}

} // namespace
} // namespace qv::test
