#pragma once

#include "platform/Files.h"

#include <filesystem>

namespace qv {

// The game's files in a folder on disk.
class FolderFiles final : public Files {
public:
    enum class Pictures { Whole, SizeOnly };

    FolderFiles(std::filesystem::path root, Pictures pictures, std::launch policy);

    // Not while another thread reads.
    void setPictures(Pictures wanted) { pictures = wanted; }

    std::vector<std::string> list(const std::string& folder) const override;
    std::string readText(const std::string& path) const override;
    Bitmap readPicture(const std::string& path) const override;
    Pcm readSound(const std::string& path) const override;
    std::launch loadPolicy() const override { return policy; }

private:
    std::filesystem::path root;
    Pictures pictures;
    std::launch policy;
};

// Where the running program lies, whatever the working directory.
std::filesystem::path executableFolder();

} // namespace qv
