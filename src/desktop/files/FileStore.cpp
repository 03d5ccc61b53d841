/*
 * Saves and loads records as JSON files, and renames a file it cannot read instead of overwriting
 * it. A failed read gives an empty record; if the rename fails too, the file is remembered and
 * write tries again before it replaces anything. System errors become warnings, not exceptions,
 * for the caller. The end of the file picks the folder from the environment or the user's account.
 */
#include "desktop/files/FileStore.h"

#include "desktop/files/PosixFile.h"
#include "desktop/files/RecordJson.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <ostream>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace qv {

namespace fs = std::filesystem;

namespace {

// Returns the new name, which no earlier casualty has.
fs::path setAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    // The names run .damaged, .damaged-2, .damaged-3. The link itself is examined, not its target,
    // so a dangling link also counts as taken; a rename would silently replace it.
    for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    fs::rename(file, aside);
    return aside;
}

bool meansAbsent(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

bool isAbsolute(const char* path) {
    return path != nullptr && fs::path(path).is_absolute();
}

std::string accountHome() {
    constexpr long SMALLEST_BUFFER = 16384;
    // sysconf gives -1 where there is no fixed limit, and the larger value is then 16384.
    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), SMALLEST_BUFFER)));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return "";
    // The entry's strings lie in the local buffer, so the path is copied into the returned string
    // before that goes.
    return found->pw_dir;
}

} // namespace

FileStore::FileStore(std::optional<fs::path> folder, std::ostream& warnings)
    : folder(std::move(folder)), warnings(warnings) {
    // Without this-> the name would mean the parameter, which has been moved from.
    if (!this->folder)
        warnings << "quorvane: there is no home folder to save the game in, so it is not saved\n";
}

// Only a regular file is read, and only up to the size of a record: a pipe could keep the game waiting for
// ever, and a device or a huge file take all its memory.
StoreRecord FileStore::read(std::string_view name) {
    if (!folder)
        return {};
    const fs::path file = fileOf(name);
    try {
        // O_NONBLOCK lets the open return at once on a pipe that has no writer, so the check of
        // its type is reached.
        const PosixFile opened(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
        if (!opened.isRegularFile())
            startFresh(file, "it is not a regular file");
        else if (const std::size_t size = opened.size(); size > LARGEST_FILE_BYTES)
            startFresh(file, "it is larger than a saved game can be");
        else if (auto record = recordFromJson(opened.read(0, size)))
            return *std::move(record);
        else
            startFresh(file, "it is damaged");
    } catch (const std::system_error& failure) {
        // A file or folder that does not exist is the normal first start and gets no warning.
        if (!meansAbsent(failure.code()))
            startFresh(file, failure.code().message());
    }
    return {};
}

void FileStore::write(std::string_view name, const StoreRecord& record) {
    if (!folder)
        return;
    const fs::path file = fileOf(name);
    try {
        fs::create_directories(*folder);
        // If setting aside throws, the save is abandoned and the entry stays, so the damaged file
        // is not overwritten. The file may also have gone since the read, which leaves nothing to
        // move.
        if (stillToSetAside.contains(file) && fs::exists(file))
            setAside(file);
        stillToSetAside.erase(file);
        replaceFile(file, recordToJson(record) + "\n");
        // A success forgets the failure, so the same one is reported again if it comes back.
        lastFailure.erase(file);
    } catch (const std::system_error& failure) {
        // The game saves often; the same failure is told once, until a save succeeds.
        auto [told, isNew] = lastFailure.try_emplace(file, failure.code());
        // Two saves that fail on a full disk and a third on permissions give two warnings.
        if (isNew || told->second != failure.code())
            warnings << "quorvane: cannot save to " << file.string() << ": " << failure.code().message()
                     << '\n';
        told->second = failure.code();
    }
}

fs::path FileStore::fileOf(std::string_view name) const {
    // The folder must be set; read and write both return early without one.
    return *folder / (std::string(name) + ".json");
}

void FileStore::startFresh(const fs::path& file, const std::string& reason) {
    std::string kept;
    try {
        kept = "it is kept as " + setAside(file).filename().string();
    } catch (const std::system_error&) {
        // Tells write to try the move again before it saves under this name.
        stillToSetAside.insert(file);
        kept = "it is left as it is";
    }
    warnings << "quorvane: cannot read " << file.string() << " (" << reason << "); " << kept
             << " and a new game starts\n";
}

std::optional<fs::path> userDataFolder() {
    return userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), accountHome);
}

// Tries the data folder, then the home variable, then the account. With no usable data folder and
// a home of /home/player, the result is /home/player/.local/share/quorvane.
std::optional<fs::path> userDataFolder(const char* dataHome, const char* home, std::string (*accountHome)()) {
    const fs::path game = "quorvane";
    const fs::path dataUnderHome = ".local/share";
    if (isAbsolute(dataHome))
        return dataHome / game;
    if (isAbsolute(home))
        return home / dataUnderHome / game;
    if (const std::string account = accountHome(); isAbsolute(account.c_str()))
        return account / dataUnderHome / game;
    return std::nullopt;
}

} // namespace qv
