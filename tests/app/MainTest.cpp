/*
 * Tests the game from start to quit: screen size, loading, splash, damaged assets, background and
 * the last save. Most tests start a session with a prepared record or asset folder, step it by
 * frames and read the globals, the picture or the store. Those that break assets work on a tree of
 * links, so that the real files stay whole.
 */
#include "app/Probes.h"
#include "desktop/files/FolderFiles.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

Ref<Scene> emptyScene(SceneId) {
    return make<Scene>();
}

// The game's assets as a tree of links, from which single files can be taken away.
struct AssetCopy : TempFolder {
    AssetCopy() {
        const fs::path original = executableFolder();
        for (const auto& entry : fs::recursive_directory_iterator(original / "assets")) {
            // The path relative to the program's folder still begins with "assets", so the links
            // lie where the game looks for them.
            const fs::path link = path() / entry.path().lexically_relative(original);
            fs::create_directories(link.parent_path());
            if (entry.is_regular_file())
                fs::create_symlink(entry, link);
        }
    }

    void damage(const fs::path& file) const {
        // The link has to go first: writing through it would overwrite the real asset.
        fs::remove(path() / file);
        write(file, "{");
    }
};

TEST(Main, FixesTheLogicalScreen) {
    using enum ScreenRatio;
    // Long screens keep the width at 360 and the others the height at 640. 1000 x 1610 gives a
    // width of 397.5, taken as 398, while 375 x 812 gives a height of 779.52, taken as 779 with a
    // half of 390.
    const struct {
        ScreenSize device;
        std::array<int, 4> sizeAndHalves;
        ScreenRatio ratio;
    } cases[] = {
        {{1080, 1920}, {360, 640, 180, 320}, Normal}, {{360, 780}, {360, 780, 180, 390}, Long},
        {{375, 812}, {360, 779, 180, 390}, Long},     {{1000, 1800}, {356, 640, 178, 320}, Normal},
        {{1000, 1610}, {398, 640, 199, 320}, Normal}, {{768, 1024}, {480, 640, 240, 320}, Wide},
    };
    for (const auto& row : cases) {
        Session game({.screen = row.device});
        // A later resize must leave the logical screen as the device's size fixed it.
        game.application().onResize({100, 100});
        EXPECT_EQ((std::array{global.stageWidth, global.stageHeight, global.halfStageWidth,
                              global.halfStageHeight}),
                  row.sizeAndHalves);
        EXPECT_EQ(global.screenRatio, row.ratio);
        EXPECT_EQ(global.longScreenArrowDY, row.ratio == Long ? 30 : 0);
    }
}

TEST(Main, OpensTheTutorialOrTheMapWithTheNewestDaysTextures) {
    // A finished campaign, levelLim 101, opens the map at day 0 and so loads the first bombers
    // again.
    const struct {
        int levelLim, level;
        SceneId scene;
        const char* texture;
    } cases[] = {{0, 0, SceneId::Game, "healthCircleBomber0_x3"},
                 {20, 20, SceneId::Days, "healthCircleBomber4_x3"},
                 {101, 0, SceneId::Days, "healthCircleBomber0_x3"}};
    for (const auto& row : cases) {
        const auto game = startEmptyGame({{"levelLim", row.levelLim}});
        EXPECT_EQ(game.scene(), row.scene);
        EXPECT_EQ(global.level, row.level);
        // Asking for a texture that is not loaded throws, so this proves which atlas was chosen.
        EXPECT_NO_THROW(Root::assetsGame->texture(row.texture));
    }
}

TEST(Main, TheSplashLinesGrowAndThenTheSplashGoes) {
    Session game({.screen = {360, 640}, .scenes = emptyScene});
    game.step();
    const Bitmap loading = game.picture();
    EXPECT_EQ(colorAt(loading, 52, 449), 0xFFFFFF);
    // The left end is already white but the right is not, so the line is still growing.
    EXPECT_NE(colorAt(loading, 310, 449), 0xFFFFFF);
    game.finishLoading();
    EXPECT_EQ(colorAt(game.picture(), 52, 449), 0);
}

TEST(Main, ADamagedOrMissingAtlasEndsTheGameByName) {
    const AssetCopy folder;
    const SessionOptions options{.gameFolder = folder.path()};
    fs::remove(folder / "assets/textures/bomber3/page0.png");
    {
        // Day 19 starts without bomber3; the missing page is first needed on the way to day 20, so
        // the error comes while the game steps.
        auto game = startEmptyGame({{"levelLim", 19}}, options);
        root().toGameInit(20);
        EXPECT_THAT([&] { game.step(120); }, ThrowsMessage<AssetError>(HasSubstr("bomber3/page0.png")));
    }
    // This atlas is read at the start, so here the start itself throws.
    folder.damage("assets/textures/mc/page0.json");
    EXPECT_THAT([&] { startEmptyGame({}, options); }, ThrowsMessage<AssetError>(HasSubstr("mc/page0.json")));
}

TEST(Main, RunsWithoutItsSplashPictureOrASound) {
    const AssetCopy folder;
    fs::remove(folder / "assets/introPic00_x3.jpg");
    folder.damage("assets/sounds/fire00.wav");
    auto game = startEmptyGame({}, {.gameFolder = folder.path()});
    // The damaged sound must be passed over in silence, with no channel left behind.
    sounds().playEventSound(EventSound::Fire);
    game.step(60);
    EXPECT_FALSE(sounds().hasFireSoundChannel());
}

TEST(Main, StandsStillInTheBackground) {
    Session game({.scenes = emptyScene});
    game.deactivate();
    // Ten times as many frames as an ordinary wait in these tests, and still no first scene:
    // loading stands still as well.
    game.step(600);
    EXPECT_FALSE(game.scene());
    game.activate();
    game.finishLoading();

    root().fadeTo(SceneId::Upgrade);
    game.deactivate();
    game.step(600);
    game.activate();
    // The full 36 frames are left, so none of the 600 in the background counted towards the fade.
    EXPECT_EQ(framesUntil(game, SceneId::Upgrade), 36);
}

TEST(Main, QuittingBanksAWinOnceItIsOnRecord) {
    auto game = startEmptyGame({{"levelLim", 7}, {"moneyTotal", 5}});
    global.moneyIncome = 140;
    // The day is not yet won on record, so the 140 is not banked.
    game.quit();
    EXPECT_EQ(game.stored("moneyTotal"), 5);

    global.advanceDay();
    game.platform().store.writes = 0;
    game.quit();
    // The second quit must neither bank the 140 again nor write: 5 + 140 = 145, in one write.
    game.quit();
    EXPECT_EQ(game.stored("moneyTotal"), 145);
    EXPECT_EQ(game.stored("levelLim"), 8);
    EXPECT_EQ(game.platform().store.writes, 1);
}

} // namespace
} // namespace qv::test
