#include "desktop/files/PosixFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

constexpr mode_t NEW_FILE_MODE = 0644;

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
    : descriptor(checked([&] { return ::open(path.c_str(), openFlags | O_CLOEXEC, NEW_FILE_MODE); })) {}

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

void PosixFile::lock() const {
    // Some network file systems have no locks, which is no reason to give up.
    ::flock(descriptor, LOCK_EX);
}

std::string readFile(const std::filesystem::path& path) {
    const PosixFile file(path, O_RDONLY);
    return file.read(0, file.size());
}

void replaceFile(const std::filesystem::path& path, std::string_view contents) {
    // The lock keeps a second copy of the game away from the temporary file.
    const PosixFile folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    folder.lock();

    const std::filesystem::path temporary = path.string() + ".tmp";
    try {
        const PosixFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.write(contents);
        file.sync();
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    folder.sync();
}

} // namespace qv
