/*
 * Gives a test a folder of its own under the system's temporary directory. The constructor makes
 * it, paths and writes are taken relative to it, and the destructor deletes it with its contents.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qv::test {

// A new, empty folder that goes again with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quorvane-XXXXXX";
        // mkdtemp replaces the X's in place, so pattern holds the real path only after this call.
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        folder = pattern;
    }
    ~TempFolder() {
        // With an error code, a failed removal is not thrown; an exception leaving a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return folder / name; }

    // Makes the folders on the way too.
    void write(const std::filesystem::path& name, std::string_view contents) const {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << contents;
    }

private:
    std::filesystem::path folder;
};

} // namespace qv::test
