#pragma once

#include "bake/Picture.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

// A still picture, or a sequence if its name ends in '_'.
struct TextureSource {
    std::string name;
    std::vector<std::string> folders; // "battle" stands for each folder of which a day loads exactly one
    int frames = 1;
    std::function<Picture(int frame)> draw; // called from many threads at once
    int firstNumber = 0;                    // the number in the first frame's name
    int digits = 5;

    bool isSequence() const { return name.ends_with('_'); }
    bool isInEveryBattle() const;
    std::string frameName(int frame) const;
    std::vector<std::string> atlasFolders() const; // `folders`, with "battle" spelt out
};

inline constexpr int SAMPLE_RATE = 44100;

struct SoundSource {
    std::string name;
    bool loops = false;
    std::function<std::vector<float>()> render; // mono, -1 to 1
};

inline constexpr const char* SPLASH_NAME = "introPic00_x3";

// Everything that the baker makes. Models, stills, effects and sounds each add their own.
struct Catalogue {
    std::vector<TextureSource> textures;
    std::vector<SoundSource> sounds;
    std::function<Picture()> drawSplash;
    std::function<Picture()> drawIcon;
};

// The game's whole catalogue; nothing is drawn or synthesised yet.
Catalogue gameCatalogue(const std::filesystem::path& artDir);

} // namespace bake
