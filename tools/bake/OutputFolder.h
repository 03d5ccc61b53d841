#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace bake {

// A folder that many threads write to, and that remembers what they wrote.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path root) : root(std::move(root)) {}

    void write(const std::filesystem::path& file, const std::string& bytes);
    // Removes whatever an earlier bake left in the subfolder.
    void removeStaleFiles(const std::filesystem::path& subfolder) const;

private:
    void remember(const std::filesystem::path& file);

    std::filesystem::path root;
    std::mutex mutex;
    std::set<std::filesystem::path> written; // files and the folders above them, relative to the root
};

} // namespace bake
