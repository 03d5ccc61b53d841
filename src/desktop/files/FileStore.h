#pragma once

#include "platform/Store.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <set>
#include <system_error>

namespace qv {

// Keeps each record as a JSON file in one folder, which is made on the first write.
class FileStore final : public Store {
public:
    FileStore(std::filesystem::path folder, std::ostream& warnings);

    StoreRecord read(std::string_view name) override;
    void write(std::string_view name, const StoreRecord& record) override;

private:
    std::filesystem::path fileOf(std::string_view name) const;
    void startFresh(const std::filesystem::path& file, const std::string& reason);

    std::filesystem::path folder;
    std::ostream& warnings;
    // Damaged files that could not be moved yet. They must not be overwritten.
    std::set<std::filesystem::path> stillToSetAside;
    // The failure of the last save of each file that could not be saved.
    std::map<std::filesystem::path, std::error_code> lastFailure;
};

// The game's folder in the user's data folder.
std::filesystem::path userDataFolder();

} // namespace qv
