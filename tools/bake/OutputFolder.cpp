/*
 * Writes files below a root and records their paths, so that removeStaleFiles can delete the rest
 * once all writing is over; it reads the record without the lock.
 */
#include "bake/OutputFolder.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

void OutputFolder::write(const fs::path& file, const std::string& bytes) {
    const fs::path path = root / file;
    fs::create_directories(path.parent_path());
    std::ofstream stream(path, std::ios::binary);
    stream << bytes;
    // Closing first lets the check below catch errors in flushing the buffer.
    stream.close();
    if (!stream)
        throw std::runtime_error("cannot write " + path.string());
    remember(file);
}

void OutputFolder::remember(const fs::path& file) {
    const std::scoped_lock lock(mutex);
    // Parent folders are recorded too, or they would count as stale. The path must be relative,
    // since only then does the loop reach an empty parent.
    for (fs::path path = file; !path.empty(); path = path.parent_path())
        written.insert(path);
}

void OutputFolder::removeStaleFiles(const fs::path& subfolder) const {
    if (!fs::exists(root / subfolder))
        return;
    // Deleting during the iteration could upset it, so paths are collected first.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(root / subfolder)) {
        if (!written.contains(entry.path().lexically_relative(root)))
            stale.push_back(entry.path());
    }
    for (const fs::path& path : stale)
        fs::remove_all(path);
}

} // namespace bake
