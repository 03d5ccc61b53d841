/*
 * Turns a catalogue of sources into finished files. The constructor sorts the sources, then draws
 * and trims all texture frames into drawn, whose indices match catalogue.textures. The write
 * methods only read that state: writeAssets packs the frames into atlas pages, while writeReview
 * lays them out on contact sheets, and both add the sounds and the splash. Drawing, encoding and
 * most writing run as parallel jobs, so OutputFolder::write must cope with calls from several jobs
 * at once.
 */
#include "bake/Baker.h"

#include "bake/AtlasPage.h"
#include "bake/ContactSheet.h"
#include "bake/Formats.h"
#include "bake/Parallel.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace bake {
namespace {

namespace fs = std::filesystem;

// Used both for the paths written and for the removal of stale files, so the two cannot drift
// apart.
constexpr const char* TEXTURES = "textures";
constexpr const char* SOUNDS = "sounds";

// The order in which the sources were found must not show in the files.
template <typename Source>
void sortByUniqueName(std::vector<Source>& sources) {
    // Sorting brings equal names together, and adjacent_find finds only neighbours.
    std::ranges::sort(sources, {}, &Source::name);
    const auto twin = std::ranges::adjacent_find(sources, {}, &Source::name);
    if (twin != sources.end())
        throw std::runtime_error(twin->name + ": two sources have this name");
}

// Returns what step returns. A std::exception comes out as a std::runtime_error with the name in
// front; its own type is lost.
template <typename Step>
auto blaming(const std::string& name, const Step& step) {
    try {
        return step();
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
}

} // namespace

Baker::Baker(Catalogue sources) : catalogue(std::move(sources)) {
    // Has to come before drawTextures: drawn is matched to the textures by index, so a later sort
    // would give frames to the wrong source.
    sortByUniqueName(catalogue.textures);
    sortByUniqueName(catalogue.sounds);
    drawTextures();
}

void Baker::writeAssets(const fs::path& folder) const {
    OutputFolder output(folder);
    writeAtlases(output);
    writeSounds(output);
    writeSplash(output);
    writeIcon(output);
    // Comes after all the writes, when the output has been given every file of this run, and
    // covers the two subfolders alone.
    output.removeStaleFiles(TEXTURES);
    output.removeStaleFiles(SOUNDS);
}

void Baker::writeReview(const fs::path& folder) const {
    OutputFolder output(folder);
    writeContactSheets(output);
    writeSounds(output);
    writeSplash(output);
}

void Baker::drawTextures() {
    std::vector<std::pair<std::size_t, int>> jobs;
    for (const TextureSource& source : catalogue.textures) {
        // drawn.size() is the index this texture gets below, since its element is added only after
        // its jobs. Textures of 2 and 1 frames give the jobs {0, 0}, {0, 1} and {1, 0}.
        for (int frame = 0; frame < source.frames; ++frame)
            jobs.emplace_back(drawn.size(), frame);
        // Sized in full before the parallel part, so each job assigns to an element of its own and
        // nothing is reallocated meanwhile.
        drawn.emplace_back(source.frames);
    }
    inParallel(jobs.size(), [&](std::size_t job) {
        const std::size_t texture = jobs[job].first;
        const int frame = jobs[job].second;
        const TextureSource& source = catalogue.textures[texture];
        const std::string name = source.frameName(frame);
        drawn[texture][frame] = blaming(name, [&] { return trim(name, source.draw(frame)); });
    });
}

void Baker::writeAtlases(OutputFolder& output) const {
    std::map<std::string, std::vector<AtlasEntry>> folders;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // A texture may belong to several folders. The entries point into drawn, which must stay
        // unchanged until the pages are written.
        for (const std::string& folder : catalogue.textures[i].atlasFolders())
            folders[folder].push_back({&drawn[i], catalogue.textures[i].isInEveryBattle()});
    }

    std::vector<std::pair<fs::path, AtlasPage>> pages;
    for (const auto& [folder, textures] : folders) {
        int number = 0;
        for (AtlasPage& page : packAtlas(textures))
            pages.emplace_back(fs::path(TEXTURES) / folder / ("page" + std::to_string(number++) + ".png"),
                               std::move(page));
    }

    // Packing is done by now; only drawing and encoding run in parallel. The JSON names its image
    // without a folder, so the two files must stay side by side.
    inParallel(pages.size(), [&](std::size_t i) {
        const auto& [image, page] = pages[i];
        output.write(image, encodePng(page.draw()));
        output.write(fs::path(image).replace_extension(".json"), page.describe(image.filename().string()));
    });
}

void Baker::writeContactSheets(OutputFolder& output) const {
    std::map<std::string, std::vector<SheetEntry>> series;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const TextureSource& source = catalogue.textures[i];
        for (int frame = 0; frame < source.frames; ++frame) {
            if (source.isSequence())
                series[source.name].push_back({&drawn[i][frame], std::to_string(frame)});
            else
                series["stills_"].push_back({&drawn[i][frame], source.name});
        }
    }

    inParallel(series.size(), [&](std::size_t i) {
        // Map iterators cannot jump, so each job walks from the beginning to its entry. The map is
        // only read here, which jobs may do at the same time.
        const auto& [name, entries] = *std::next(series.begin(), static_cast<std::ptrdiff_t>(i));
        int number = 0;
        for (const Bitmap& sheet : drawContactSheets(entries))
            output.write(name + std::to_string(number++) + ".png", encodePng(sheet));
    });
}

void Baker::writeSounds(OutputFolder& output) const {
    inParallel(catalogue.sounds.size(), [&](std::size_t i) {
        const SoundSource& sound = catalogue.sounds[i];
        // Rendering happens inside blaming, so an error there names the sound.
        output.write(fs::path(SOUNDS) / (sound.name + ".wav"),
                     blaming(sound.name, [&] { return encodeWav(sound.render()); }));
    });
}

void Baker::writeSplash(OutputFolder& output) const {
    // A catalogue without this function gets no splash and no error; writeIcon does the same.
    if (catalogue.drawSplash)
        output.write(std::string(SPLASH_NAME) + ".jpg", encodeJpeg(catalogue.drawSplash()));
}

void Baker::writeIcon(OutputFolder& output) const {
    if (catalogue.drawIcon)
        output.write("icon.png", encodePng(toBitmap(catalogue.drawIcon())));
}

} // namespace bake
