#include "desktop/files/FileStore.h"

#include "desktop/files/PosixFile.h"
#include "desktop/files/RecordJson.h"

#include <cstdlib>
#include <ostream>

namespace qv {

namespace fs = std::filesystem;

namespace {

// Returns the new name, which no earlier casualty has.
fs::path setAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    fs::rename(file, aside);
    return aside;
}

bool meansAbsent(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

fs::path environmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

} // namespace

FileStore::FileStore(fs::path folder, std::ostream& warnings)
    : folder(std::move(folder)), warnings(warnings) {}

StoreRecord FileStore::read(std::string_view name) {
    const fs::path file = fileOf(name);
    try {
        if (auto record = recordFromJson(readFile(file)))
            return *std::move(record);
        startFresh(file, "it is damaged");
    } catch (const std::system_error& failure) {
        if (!meansAbsent(failure.code()))
            startFresh(file, failure.code().message());
    }
    return {};
}

void FileStore::write(std::string_view name, const StoreRecord& record) {
    const fs::path file = fileOf(name);
    try {
        fs::create_directories(folder);
        if (stillToSetAside.contains(file) && fs::exists(file))
            setAside(file);
        stillToSetAside.erase(file);
        replaceFile(file, recordToJson(record) + "\n");
        lastFailure.erase(file);
    } catch (const std::system_error& failure) {
        // The game saves often; the same failure is told once, until a save succeeds.
        auto [told, isNew] = lastFailure.try_emplace(file, failure.code());
        if (isNew || told->second != failure.code())
            warnings << "quorvane: cannot save to " << file.string() << ": " << failure.code().message()
                     << '\n';
        told->second = failure.code();
    }
}

fs::path FileStore::fileOf(std::string_view name) const {
    return folder / (std::string(name) + ".json");
}

void FileStore::startFresh(const fs::path& file, const std::string& reason) {
    std::string kept;
    try {
        kept = "it is kept as " + setAside(file).filename().string();
    } catch (const std::system_error&) {
        stillToSetAside.insert(file);
        kept = "it is left as it is";
    }
    warnings << "quorvane: cannot read " << file.string() << " (" << reason << "); " << kept
             << " and a new game starts\n";
}

fs::path userDataFolder() {
    fs::path data = environmentPath("XDG_DATA_HOME");
    if (data.empty())
        data = environmentPath("HOME") / ".local/share";
    return fs::absolute(data / "quorvane");
}

} // namespace qv
