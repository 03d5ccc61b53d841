/*
 * Gathers stills, effects, models and sounds into one catalogue, and works out the frame names and
 * atlas folders of a texture source. Folder names are checked when atlasFolders runs, not when a
 * source is added. An unknown folder, or none at all, throws an error that begins with the
 * source's name.
 */
#include "bake/Catalogue.h"

#include "bake/effects/Effects.h"
#include "bake/models/Models.h"
#include "bake/sounds/Recipes.h"
#include "bake/stills/Stills.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace bake {
namespace {

constexpr std::string_view EVERY_BATTLE = "battle";
constexpr std::array<std::string_view, 7> BATTLE_FOLDERS = {
    "bomber0", "bomber1", "bomber2", "bomber3", "airliner", "zeppelin_fighter4", "cruiserockets"};
constexpr std::array<std::string_view, 3> OTHER_FOLDERS = {"mc", "fighters01246", "fighters34567"};

bool isFolder(std::string_view name) {
    return std::ranges::count(BATTLE_FOLDERS, name) + std::ranges::count(OTHER_FOLDERS, name) > 0;
}

} // namespace

bool TextureSource::isInEveryBattle() const {
    return std::ranges::count(folders, EVERY_BATTLE) > 0;
}

std::string TextureSource::frameName(int frame) const {
    if (!isSequence())
        return name;
    // With the default numbering, frame 12 of "smoke_" becomes "smoke_00012". A number longer than
    // `digits` is kept whole, as max stops the padding from going negative.
    const std::string number = std::to_string(firstNumber + frame);
    return name + std::string(std::max(0, digits - static_cast<int>(number.size())), '0') + number;
}

std::vector<std::string> TextureSource::atlasFolders() const {
    // The listed order is kept: {"mc", "battle"} gives "mc" and then the seven battle folders.
    // Duplicates are not removed.
    std::vector<std::string> result;
    for (const std::string& folder : folders) {
        if (folder == EVERY_BATTLE)
            result.insert(result.end(), BATTLE_FOLDERS.begin(), BATTLE_FOLDERS.end());
        else if (isFolder(folder))
            result.push_back(folder);
        else
            throw std::runtime_error(name + ": the game has no folder \"" + folder + "\"");
    }
    if (result.empty())
        throw std::runtime_error(name + ": it is in no folder");
    return result;
}

Catalogue gameCatalogue(const std::filesystem::path& artDir) {
    Catalogue catalogue;
    addStills(catalogue, artDir);
    addEffects(catalogue);
    addModels(catalogue, artDir);
    addSounds(catalogue);
    return catalogue;
}

} // namespace bake
