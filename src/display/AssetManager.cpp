/*
 * Loads textures and sounds in two stages. The enqueue methods queue jobs, and load() starts them
 * under the launch policy of the files; a job only reads files and returns a Finish. Each call of
 * poll() runs at most one Finish on its own thread, and there the GPU, the audio and the name maps
 * are touched. While loading, the manager is listed in stage().loaders. Jobs hold `this`, so
 * stopLoading(), which the destructor calls, waits for them.
 */
#include "display/AssetManager.h"

#include "display/Atlas.h"
#include "display/Stage.h"

#include <algorithm>
#include <chrono>

namespace qv {
namespace {

constexpr std::string_view ATLAS_SUFFIX = ".json";
constexpr std::string_view PAGE_SUFFIX = ".png";
constexpr std::string_view SOUND_SUFFIX = ".wav";

// The names in the list that end in the suffix, without it.
std::vector<std::string> stems(const std::vector<std::string>& fileNames, std::string_view suffix) {
    std::vector<std::string> found;
    for (const std::string& name : fileNames)
        if (name.ends_with(suffix))
            found.push_back(name.substr(0, name.size() - suffix.size()));
    return found;
}

std::map<std::string, Pcm> readSounds(const Files& files, const std::string& folder) {
    std::vector<std::string> names;
    try {
        names = stems(files.list(folder), SOUND_SUFFIX);
    } catch (const AssetError&) {
        // A folder that cannot be listed means a game without sounds, whereas enqueueTextures()
        // lets the same error through.
        return {};
    }
    std::map<std::string, Pcm> sounds;
    for (const std::string& name : names)
        try {
            sounds.emplace(name, files.readSound(folder + name + std::string(SOUND_SUFFIX)));
        } catch (const AssetError&) {
            continue; // the game can do without any one sound
        }
    return sounds;
}

} // namespace

AssetManager::AssetManager(double scaleFactor) : scaleFactor(scaleFactor) {}

AssetManager::~AssetManager() {
    stopLoading();
}

void AssetManager::enqueueTextures(const std::string& folder) {
    const Files& files = platform().files;
    const std::vector<std::string> fileNames = files.list(folder);

    // A page whose description has gone must not pass unnoticed, so it counts as an atlas too.
    std::vector<std::string> names = stems(fileNames, ATLAS_SUFFIX);
    // With a.json, a.png and b.png, the pages win by two to one, so b.json is asked for although
    // it is not in the list.
    if (const std::vector<std::string> pages = stems(fileNames, PAGE_SUFFIX); pages.size() > names.size())
        names = pages;
    if (names.empty())
        throw AssetError(folder + " holds no atlas");

    for (const std::string& name : names)
        queue.emplace_back([this, &files, folder, fileName = name + std::string(ATLAS_SUFFIX)]() -> Finish {
            return [this, &files, atlas = readAtlas(files, folder, fileName, scaleFactor)] {
                // All frames of an atlas share this one page. A frame name that is already known
                // is overwritten.
                const auto page =
                    std::make_shared<TexturePage>(platform().gpu, files, atlas.imagePath, atlas.bitmap);
                for (const auto& [frameName, frame] : atlas.frames)
                    (texturesByName[frameName] = frame).page = page;
            };
        });
}

void AssetManager::enqueueSounds(const std::string& folder) {
    // The whole folder is a single job and so a single step of the progress, while each atlas is a
    // job of its own.
    queue.emplace_back([this, &files = platform().files, folder]() -> Finish {
        return [this, sounds = readSounds(files, folder)] {
            for (const auto& [name, pcm] : sounds)
                soundsByName[name] = platform().audio.load(pcm);
        };
    });
}

void AssetManager::load(std::function<void(double)> onProgress) {
    reportProgress = std::move(onProgress);
    // Taking the queue's contents leaves it empty, so a second load() does not start the same jobs
    // again.
    for (Job& job : std::exchange(queue, {}))
        running.push_back(std::async(platform().files.loadPolicy(), std::move(job)));
    // Jobs still running from an earlier load() are counted too.
    jobCount = running.size();
    // Erasing first keeps the manager from being listed twice.
    std::erase(stage().loaders, this);
    stage().loaders.push_back(this);
}

// One job a step keeps the progress bar moving.
void AssetManager::poll() {
    // Waiting for zero seconds only looks. A deferred job answers with a status other than
    // timeout, so it counts as ready and does its reading inside get() below.
    const auto ready = std::ranges::find_if(running, [](const std::future<Finish>& job) {
        return job.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
    });
    if (ready != running.end()) {
        std::future<Finish> job = std::move(*ready);
        // The job leaves the list before it is finished: if get() rethrows its error to the
        // caller, the other jobs are still in order.
        running.erase(ready);
        job.get()();
    } else if (!running.empty()) {
        return;
    }

    if (!running.empty()) {
        // With one of four jobs done, three are left and the progress is 0.25.
        reportProgress(1 - static_cast<double>(running.size()) / static_cast<double>(jobCount));
        return;
    }
    // Also reached when load() found nothing queued, so the first poll() then reports 1.
    stopLoading();
    // The callback is detached before it is called, so it may start another load() without its new
    // callback being wiped out.
    std::exchange(reportProgress, nullptr)(1);
}

void AssetManager::stopLoading() {
    // The future of an asynchronous job blocks in its destructor until the job ends; a deferred
    // job that never started is simply dropped.
    running.clear(); // waits for the threads
    // The stage may be gone before the manager is.
    if (Stage::exists())
        std::erase(stage().loaders, this);
}

void AssetManager::purge() {
    stopLoading();
    queue.clear();
    // Sounds are kept, so sound() still finds them after a purge.
    texturesByName.clear();
}

const Texture& AssetManager::texture(std::string_view name) const {
    const auto found = texturesByName.find(name);
    if (found == texturesByName.end())
        throw AssetError("the texture " + std::string(name) + " is not loaded");
    return found->second;
}

std::vector<Texture> AssetManager::textures(std::string_view prefix) const {
    std::vector<Texture> frames;
    // Names sharing a prefix lie side by side in the sorted map. They come in the order of text,
    // so "walk_10" precedes "walk_2" unless numbers are padded.
    for (auto entry = texturesByName.lower_bound(prefix);
         entry != texturesByName.end() && entry->first.starts_with(prefix); ++entry)
        frames.push_back(entry->second);
    if (frames.empty())
        throw AssetError("no texture named " + std::string(prefix) + "... is loaded");
    return frames;
}

// A missing sound is an ordinary result, since readSounds() skips those it cannot read; a missing
// texture throws.
std::optional<SampleId> AssetManager::sound(std::string_view name) const {
    const auto found = soundsByName.find(name);
    return found == soundsByName.end() ? std::nullopt : std::optional(found->second);
}

} // namespace qv
