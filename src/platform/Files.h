#pragma once

#include <cstdint>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

// A file of the game is missing or damaged. The message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Premultiplied RGBA, top row first. A device that draws nothing may leave the pixels out.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// One channel of sound.
struct Pcm {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
    std::string name; // of its file, without folder and extension
};

// The game's own folder. Paths are relative to it, such as "assets/sounds/". Any thread may call;
// every failure is an AssetError.
class Files {
public:
    virtual ~Files() = default;

    // The names of the files in a folder, sorted.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
    virtual std::string readText(const std::string& path) const = 0;
    virtual Bitmap readPicture(const std::string& path) const = 0; // PNG or JPEG
    virtual Pcm readSound(const std::string& path) const = 0;      // WAV

    // Async decodes beside the frame thread; deferred makes every load take the same number of frames.
    virtual std::launch loadPolicy() const = 0;
};

} // namespace qv
