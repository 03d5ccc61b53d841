#include "desktop/files/PosixFile.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace qv {

namespace {

constexpr mode_t NEW_FILE_MODE = 0644;

// Another copy of the game holds the folder only while it saves, which takes far less.
constexpr std::chrono::milliseconds FOLDER_LOCK_PATIENCE{1000};
constexpr std::chrono::milliseconds LOCK_TRY_STEP{20};

// Repeats a system call that a signal interrupted.
template <typename Call>
auto checked(Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0)
            return result;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category());
    }
}

struct stat statusOf(int descriptor) {
    struct stat status {};
    checked([&] { return ::fstat(descriptor, &status); });
    return status;
}

} // namespace

PosixFile::PosixFile(const std::filesystem::path& path, int openFlags)
    : PosixFile(AT_FDCWD, path.c_str(), openFlags) {}

PosixFile::PosixFile(const PosixFile& folder, const std::string& name, int openFlags)
    : PosixFile(folder.descriptor, name.c_str(), openFlags) {}

PosixFile::PosixFile(int folder, const char* name, int openFlags)
    : descriptor(checked([&] { return ::openat(folder, name, openFlags | O_CLOEXEC, NEW_FILE_MODE); })) {}

PosixFile::~PosixFile() {
    ::close(descriptor);
}

bool PosixFile::isRegularFile() const {
    return S_ISREG(statusOf(descriptor).st_mode);
}

std::size_t PosixFile::size() const {
    return static_cast<std::size_t>(statusOf(descriptor).st_size);
}

std::string PosixFile::read(std::size_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        const auto got = checked([&] {
            return ::pread(descriptor, &bytes[done], count - done, static_cast<off_t>(offset + done));
        });
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

void PosixFile::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const auto written = checked([&] { return ::write(descriptor, bytes.data(), bytes.size()); });
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void PosixFile::sync() const {
    checked([&] { return ::fsync(descriptor); });
}

void PosixFile::lock(std::chrono::milliseconds patience) const {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Some network file systems have no locks, which is no reason to give up.
        if (errno != EWOULDBLOCK && errno != EINTR)
            return;
        if (std::chrono::steady_clock::now() >= deadline)
            throw std::system_error(EWOULDBLOCK, std::generic_category());
        std::this_thread::sleep_for(LOCK_TRY_STEP);
    }
}

void PosixFile::remove(const std::string& name) const {
    if (::unlinkat(descriptor, name.c_str(), 0) != 0 && errno != ENOENT)
        throw std::system_error(errno, std::generic_category());
}

void PosixFile::rename(const std::string& from, const std::string& to) const {
    checked([&] { return ::renameat(descriptor, from.c_str(), descriptor, to.c_str()); });
}

std::string readFile(const std::filesystem::path& path) {
    const PosixFile file(path, O_RDONLY);
    return file.read(0, file.size());
}

void replaceFile(const std::filesystem::path& path, std::string_view contents) {
    // The lock keeps a second copy of the game away from the temporary file. Another program may hold it
    // for ever, so the save gives up after a while.
    const PosixFile folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    folder.lock(FOLDER_LOCK_PATIENCE);

    // Whatever is found at the temporary name is left from a save that stopped halfway, or was put there:
    // a pipe would keep the save waiting, and a link would lead the writing out of the folder.
    const std::string name = path.filename();
    const std::string temporary = name + ".tmp";
    folder.remove(temporary);
    const PosixFile file(folder, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    try {
        file.write(contents);
        file.sync();
        folder.rename(temporary, name);
    } catch (const std::system_error&) {
        try {
            folder.remove(temporary);
        } catch (const std::system_error&) {
            // The failure to tell is the first one.
        }
        throw;
    }
    folder.sync();
}

bool appendToRegularFile(const std::filesystem::path& path, std::string_view bytes) {
    const PosixFile folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    std::optional<PosixFile> file;
    try {
        // Not waiting, a pipe with no reader fails at once; one with a reader opens, and is left alone.
        file.emplace(folder, path.filename(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    } catch (const std::system_error& failure) {
        const std::error_code code = failure.code();
        if (code == std::errc::too_many_symbolic_link_levels || code == std::errc::is_a_directory ||
            code == std::errc::no_such_device_or_address)
            return false; // a link, a folder, a pipe with no reader or a socket
        throw;
    }
    if (!file->isRegularFile())
        return false;
    file->write(bytes);
    return true;
}

} // namespace qv
