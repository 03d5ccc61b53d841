/*
 * Compares the catalogue with a written list of the assets the game needs, and adds up the texture
 * memory of the baked pages. Both sides of the comparison become sorted sets of strings in one
 * format, so a difference in folder, name, frame count or looping appears as an entry that one
 * side lacks. The memory test reads pages from disk and therefore needs the assets baked
 * beforehand.
 */
#include "app/Tables.h"
#include "bake/Catalogue.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace bake {
namespace {

namespace fs = std::filesystem;

// Entries such as "bomber0/bomber0_:120" and "loops/wind00".
using Inventory = std::set<std::string>;

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Expands the first pair of braces and leaves later ones to the recursion: a{b,c}{1,2} becomes
// ab{1,2} and ac{1,2}, then ab1, ab2, ac1 and ac2. Braces cannot be nested, since the first
// closing one ends the group. An empty choice counts in {,x} but is lost in {x,}, because getline
// yields nothing after a final comma.
void addEachChoice(const std::string& pattern, Inventory& inventory) {
    const std::size_t open = pattern.find('{');
    if (open == std::string::npos) {
        inventory.insert(pattern);
        return;
    }
    const std::size_t close = pattern.find('}');
    std::istringstream choices(pattern.substr(open + 1, close - open - 1));
    for (std::string choice; std::getline(choices, choice, ',');)
        addEachChoice(pattern.substr(0, open) + choice + pattern.substr(close + 1), inventory);
}

Inventory required() {
    Inventory inventory;
    std::vector<std::string> folders;
    std::ifstream list(QUORVANE_SOURCE_DIR "/tests/bake/requiredAssets.txt");
    for (std::string line; std::getline(list, line);) {
        // A line such as [mc bomber0] sets the folders for the lines that follow, until the next
        // such line. The closing bracket has to be the very last character, as one is cut from
        // each end. Patterns above the first heading go nowhere.
        if (line.starts_with('[')) {
            folders = words(line.substr(1, line.size() - 2));
            continue;
        }
        for (const std::string& folder : folders) {
            for (const std::string& pattern : words(line))
                addEachChoice(folder + '/' + pattern, inventory);
        }
    }
    return inventory;
}

Inventory provided() {
    Inventory inventory;
    const Catalogue catalogue = gameCatalogue(QUORVANE_SOURCE_DIR "/art");
    for (const TextureSource& texture : catalogue.textures) {
        // The frame count is part of the entry, so a sequence of the wrong length is reported from
        // both sides.
        const std::string frames = texture.isSequence() ? ':' + std::to_string(texture.frames) : "";
        for (const std::string& folder : texture.folders)
            inventory.insert(folder + '/' + texture.name + frames);
    }
    for (const SoundSource& sound : catalogue.sounds)
        inventory.insert((sound.loops ? "loops/" : "one-shots/") + sound.name);
    return inventory;
}

std::string lacking(const Inventory& wanted, const Inventory& present) {
    std::ostringstream names;
    // set_difference needs sorted input, which std::set guarantees. With nothing lacking, the
    // result is an empty string.
    std::ranges::set_difference(wanted, present, std::ostream_iterator<std::string>(names, " "));
    return names.str();
}

long textureBytes(std::string_view folder) {
    long bytes = 0;
    for (const fs::path& file : fs::directory_iterator(fs::path(BAKED_ASSETS_DIR) / "textures" / folder)) {
        if (file.extension() != ".json")
            continue;
        const nlohmann::json size = nlohmann::json::parse(std::ifstream(file))["meta"]["size"];
        // Four bytes a pixel, whatever the image file weighs: a page of 4096 by 4096 takes
        // 67,108,864 bytes.
        bytes += 4 * size["w"].get<long>() * size["h"].get<long>();
    }
    return bytes;
}

TEST(GameAssets, TheCatalogueHoldsWhatTheGameAsksForAndNothingElse) {
    EXPECT_EQ(lacking(required(), provided()), "") << "are missing";
    EXPECT_EQ(lacking(provided(), required()), "") << "are not on the list";
}

TEST(GameAssets, EveryDayFitsInTextureMemoryBesideTheSharedSet) {
    constexpr long LIMIT = 256'000'000;
    // Many days may use the same folders, so each distinct set is added up just once.
    std::set<std::vector<std::string_view>> daySets;
    for (const auto& folders : qv::Tables::SUB_DIRS_ARR)
        daySets.emplace(folders.begin(), folders.end());

    const long shared = textureBytes("mc");
    for (const auto& folders : daySets) {
        // The shared set stays loaded beside any day's folders, so every sum begins with it. Three
        // pages of 4096 by 4096 fit within the limit and a fourth does not.
        long bytes = shared;
        for (const std::string_view folder : folders)
            bytes += textureBytes(folder);
        EXPECT_LE(bytes, LIMIT) << testing::PrintToString(folders);
    }
}

} // namespace
} // namespace bake
