#pragma once

#include "platform/Store.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <system_error>

namespace qv {

// Keeps each record as a JSON file in one folder, which is made on the first write. Without a folder
// nothing is kept, and it says so once.
class FileStore final : public Store {
public:
    // Larger than any record can be.
    static constexpr std::size_t LARGEST_FILE_BYTES = 1 << 20;

    FileStore(std::optional<std::filesystem::path> folder, std::ostream& warnings);

    StoreRecord read(std::string_view name) override;
    void write(std::string_view name, const StoreRecord& record) override;

private:
    std::filesystem::path fileOf(std::string_view name) const;
    void startFresh(const std::filesystem::path& file, const std::string& reason);

    std::optional<std::filesystem::path> folder;
    std::ostream& warnings;
    // Damaged files that could not be moved yet. They must not be overwritten.
    std::set<std::filesystem::path> stillToSetAside;
    // The failure of the last save of each file that could not be saved.
    std::map<std::filesystem::path, std::error_code> lastFailure;
};

// The game's folder in the user's data folder, or none if the user has no home folder.
std::optional<std::filesystem::path> userDataFolder();

// The same from the values of XDG_DATA_HOME and HOME, null where unset, and the home folder of the
// user's account, asked for only if neither serves. Only an absolute path serves.
std::optional<std::filesystem::path> userDataFolder(const char* dataHome, const char* home,
                                                    std::string (*accountHome)());

} // namespace qv
