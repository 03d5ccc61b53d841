/*
 * Loads two atlases and two sounds from files in memory and checks lookup by name, the lifetime of
 * texture pages and the errors for damaged input. load() purges, queues both folders and steps the
 * stage until the progress reaches 1, so a test can call it repeatedly on the same manager.
 */
#include "display/AssetManager.h"
#include "display/Image.h"
#include "display/StageFixture.h"

#include <thread>

namespace qv::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The frame is 30 x 15 on the page, trimmed from a picture of 60 x 30. With a page 100 wide, a
// frameX above 70 runs over its edge.
std::string atlasOf(const std::string& image, const std::string& frameName, int frameX = 0) {
    return R"({"meta": {"image": ")" + image + R"("}, "frames": {")" + frameName + R"(": {"frame": {"x": )" +
           std::to_string(frameX) + R"(, "y": 0, "w": 30, "h": 15},
           "spriteSourceSize": {"x": 3, "y": 6, "w": 30, "h": 15}, "sourceSize": {"w": 60, "h": 30}}}})";
}

class Assets : public StageFixture {
protected:
    Assets() {
        files.texts = {{"t/a.json", atlasOf("a.png", "roll_00001")},
                       {"t/a.png", ""},
                       {"t/b.json", atlasOf("b.png", "roll_00000", 50)},
                       {"t/b.png", ""},
                       {"s/good.wav", ""},
                       {"s/bad.wav", "broken"}};
    }

    void load() {
        assets.purge();
        assets.enqueueTextures("t/");
        assets.enqueueSounds("s/");
        assets.load([this](double ratio) { ratios.push_back(ratio); });
        // Reports made during the call to load() are dropped, so ratios holds those of the steps.
        // Yielding gives reader threads time to finish.
        for (ratios.clear(); ratios.empty() || ratios.back() < 1; std::this_thread::yield())
            step();
    }

    AssetManager assets{3};
    std::vector<double> ratios;
};

TEST_F(Assets, LoadOnThreadsAndAreFoundByNameOrPrefix) {
    files.policy = std::launch::async;
    load();
    EXPECT_EQ(ratios.size(), 3U);
    const std::vector<Texture> frames = assets.textures("roll_");
    ASSERT_EQ(frames.size(), 2U);
    // roll_00000 comes first although its atlas is loaded second: the frames are ordered by name
    // across pages. Its x of 50 on a page of 100 is 0.5.
    EXPECT_EQ(frames[0].uv.x, 0.5);
    // The full 60 pixels at three to the logical pixel, not the trimmed 30.
    EXPECT_EQ(make<Image>(frames[1])->width(), 20); // untrimmed
    EXPECT_TRUE(assets.sound("good"));
    EXPECT_FALSE(assets.sound("bad"));
    EXPECT_THAT([&] { assets.texture("roll_"); }, ThrowsMessage<AssetError>(HasSubstr("roll_")));
}

TEST_F(Assets, AnImageKeepsItsPageThroughAPurgeAndALostContext) {
    load();
    const std::size_t bothPages = device.gpu.textureBytes();
    for (int i = 0; i < 3; ++i)
        scene->add<Image>(assets.texture("roll_00000"))->blendMode =
            i == 1 ? BlendMode::Add : BlendMode::Normal;
    assets.purge();
    // The images hold on to the page of roll_00000. The other page has no user left and goes with
    // the purge.
    EXPECT_EQ(device.gpu.textureBytes(), bothPages / 2);

    display.draw();
    device.gpu.loseContext();
    display.draw();
    EXPECT_EQ(device.gpu.textureBytes(), bothPages / 2);
    // Three images with two blend modes share one draw call, also after the page had to be
    // uploaded again.
    EXPECT_EQ(device.gpu.drawCalls(), 1);
}

TEST_F(Assets, ADamagedAtlasIsAnErrorThatNamesTheFile) {
    const auto sound = files.texts;
    const std::vector<std::pair<std::string, std::optional<std::string>>> damages{
        {"t/a.json", "{\"frames\": "},
        {"t/a.json", R"({"meta": {"image": "a.png"}, "frames": 7})"},
        {"t/a.json", atlasOf("a.png", "beyond", 90)},
        {"t/a.json", atlasOf("../s/good.wav", "astray")},
        {"t/b.json", std::nullopt},
        {"t/b.png", std::nullopt},
        {"t/b.png", "broken"},
    };
    // Every round starts from the sound files and damages one of them; no text means that the file
    // is missing. Without t/b.json its picture is still listed, and the error names the atlas that
    // should be there.
    for (const auto& [path, text] : damages) {
        files.texts = sound;
        files.texts.erase(path);
        if (text)
            files.texts[path] = *text;
        EXPECT_THAT([&] { load(); }, ThrowsMessage<AssetError>(HasSubstr(path)));
    }
}

} // namespace
} // namespace qv::test
