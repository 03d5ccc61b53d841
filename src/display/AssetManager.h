#pragma once

#include "display/Texture.h"
#include "platform/Audio.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Loads the atlases and sounds of folders beside the frame thread, and looks them up by name.
class AssetManager {
public:
    // The scale factor is the number of file pixels to a logical pixel.
    explicit AssetManager(double scaleFactor);
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;
    ~AssetManager();

    // A folder, such as "assets/textures/mc/". A missing or damaged atlas is an AssetError, from here or
    // from a later step of the stage.
    void enqueueTextures(const std::string& folder);
    // What is missing or damaged is left out.
    void enqueueSounds(const std::string& folder);

    // Starts on what was enqueued. Progress is reported at the start of a step, the last time with exactly 1.
    void load(std::function<void(double ratio)> onProgress);

    // Forgets every texture. Those still in use stay valid.
    void purge();

    // Asking for a texture that is not loaded is an AssetError.
    const Texture& texture(std::string_view name) const;
    // All whose names begin with the prefix, in the order of their names.
    std::vector<Texture> textures(std::string_view prefix) const;
    std::optional<SampleId> sound(std::string_view name) const;

private:
    friend class Stage;

    // Decodes on any thread and gives back the rest of the work, which is for the frame thread.
    using Finish = std::function<void()>;
    using Job = std::function<Finish()>;

    void poll();
    void stopLoading();

    double scaleFactor;
    std::map<std::string, Texture, std::less<>> texturesByName;
    std::map<std::string, SampleId, std::less<>> soundsByName;
    std::vector<Job> queue;
    std::vector<std::future<Finish>> running;
    std::size_t jobCount = 0;
    std::function<void(double)> reportProgress;
};

} // namespace qv
