/*
 * Gives display tests a stage without a window, sound device or disk. Files live in a map from
 * path to text, and time passes only when step() is called. Tests add their nodes to scene and
 * write to log what they want to compare.
 */
#pragma once

#include "display/Stage.h"
#include "headless/HeadlessPlatform.h"
#include "platform/Files.h"

#include <gmock/gmock.h>

#include <map>

namespace qv::test {

// Every picture is 100 x 100, unless its text is "broken".
struct FakeFiles final : Files {
    std::vector<std::string> list(const std::string& folder) const override {
        std::vector<std::string> names;
        for (const auto& [path, text] : texts)
            if (path.starts_with(folder))
                names.push_back(path.substr(folder.size()));
        return names;
    }
    std::string readText(const std::string& path) const override {
        if (!texts.contains(path) || texts.at(path) == "broken")
            throw AssetError("cannot read " + path);
        return texts.at(path);
    }
    Bitmap readPicture(const std::string& path) const override {
        // Called for its exception alone: missing and broken files fail the same way for texts,
        // pictures and sounds.
        readText(path);
        return {.width = 100, .height = 100};
    }
    Pcm readSound(const std::string& path) const override {
        readText(path);
        return {.sampleRate = 44100, .samples = {0}};
    }
    std::launch loadPolicy() const override { return policy; }

    std::map<std::string, std::string> texts;
    // Deferred work runs on the thread that asks for its result, which keeps the tests free of
    // threads unless they choose otherwise.
    std::launch policy = std::launch::deferred;
};

// A bare stage with a root and a scene.
class StageFixture : public testing::Test {
protected:
    StageFixture() {
        display.setSize({360, 640});
        display.setRoot(make<Node>());
        scene = display.root().add<Node>();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            display.step();
    }

    // Later members refer to earlier ones, and nodes may hold a reference to log, so it has to
    // outlive display and scene.
    FakeFiles files;
    HeadlessPlatform device{files, {360, 640}, 1};
    std::vector<std::string> log;
    Stage display{device.platform};
    Ref<Node> scene;
};

} // namespace qv::test
