/*
 * Serves assets below one root folder. The list and read methods join the root with a path and
 * hand it, with a reader function, to one wrapper, which runs the reader and turns its exceptions
 * into asset errors.
 */
#include "desktop/files/FolderFiles.h"

#include "desktop/files/PictureFile.h"
#include "desktop/files/PosixFile.h"
#include "desktop/files/WavFile.h"

#include <algorithm>

namespace qv {

namespace fs = std::filesystem;

namespace {

// Turns whatever goes wrong into an error that names the file.
template <typename Reader>
auto readAsset(const fs::path& file, Reader read) {
    const auto error = [&](const std::string& reason) {
        return AssetError("cannot read " + file.string() + ": " + reason);
    };
    try {
        return read(file);
    } catch (const std::system_error& failure) {
        // Must be caught before std::exception, its base. Only the code's message is taken, since
        // the text of a filesystem error can repeat the path.
        throw error(failure.code().message());
    } catch (const std::exception& failure) {
        throw error(failure.what());
    }
}

std::vector<std::string> fileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory())
            names.push_back(entry.path().filename().string());
    }
    // A directory iterator promises no order, so sorting makes the list the same on each run.
    std::ranges::sort(names);
    return names;
}

} // namespace

FolderFiles::FolderFiles(fs::path root, Pictures pictures, std::launch policy)
    : root(std::move(root)), pictures(pictures), policy(policy) {}

std::vector<std::string> FolderFiles::list(const std::string& folder) const {
    // Paths are meant to be relative: joined to the root, an absolute one would replace it.
    return readAsset(root / folder, fileNames);
}

std::string FolderFiles::readText(const std::string& path) const {
    return readAsset(root / path, readFile);
}

Bitmap FolderFiles::readPicture(const std::string& path) const {
    return readAsset(root / path, pictures == Pictures::Whole ? decodePicture : measurePicture);
}

Pcm FolderFiles::readSound(const std::string& path) const {
    return readAsset(root / path, readWav);
}

fs::path executableFolder() {
    // Linux keeps this link pointing at the running program.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace qv
